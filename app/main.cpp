// Placeholder entry point until the window and the engine exist.
#include <cstdio>

int main() {
    std::puts("casino: the window is not built yet.");
    return 0;
}
