// Placeholder translation unit; the game library grows around it.
namespace app { const char* versionString() { return LABIRINTO_VERSION; } }
