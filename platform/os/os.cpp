// Anchor unit so the system library always has one object file.
namespace orrery::os {
int Anchor() { return 0; }
}  // namespace orrery::os
