// Anchor unit so the window library always has one object file.
namespace orrery::ui {
int Anchor() { return 0; }
}  // namespace orrery::ui
