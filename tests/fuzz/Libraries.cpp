// The glTF parser, compiled here so that the fuzzer sees its branches. Debian's build of it shows none.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
