#pragma once

namespace engine {

// Pixel buffers of a few hundred KiB and more come and go with scenes. Given pages of their
// own (glibc otherwise raises that size as they are freed and carves them from the heap, where
// the holes they leave stay resident), freeing one hands its memory back to the system.
// A no-op where the C library has no such setting.
void giveLargeBlocksTheirOwnPages();

}  // namespace engine
