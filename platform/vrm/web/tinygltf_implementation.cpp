// tinygltf's implementation for the web build, where no shared library of it exists. Images are never
// decoded or written by tinygltf here (TINYGLTF_NO_STB_IMAGE and _WRITE, set for every user of the
// header): the parser hands their encoded bytes to its own decoders (gltf_parser.cpp sets the loader).
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
