/*
 * Reads a file's remaining bytes in 64 KB chunks, first reserving its opened size.
 */
#include "FileSystem.h"

std::string ReadRest(FileReader& File)
{
    std::string Bytes;
    Bytes.reserve(static_cast<std::size_t>(File.Size()));
    char Chunk[64 * 1024];
    while (std::size_t Got = File.Read(Chunk, sizeof Chunk))
        Bytes.append(Chunk, Got);
    return Bytes;
}
