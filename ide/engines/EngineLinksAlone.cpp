// Linked with every object of one engine library and nothing but what the engine itself links:
// the build fails here when an engine calls into a window or into Qt.
int main() { return 0; }
