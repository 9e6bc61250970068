// Compiles nothing of its own: this library only hosts precompiled headers for the others.
