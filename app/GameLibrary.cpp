// Anchor translation unit of the game library, so that it links while subsystems are still empty.
namespace GenoSprint {
int GameLibraryVersion() {
    return 1;
}
}  // namespace GenoSprint
