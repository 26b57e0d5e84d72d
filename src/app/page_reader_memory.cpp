// The page reader ends at the first allocation that fails. Its memory is bounded by the
// kernel, and Qt does not check every allocation it makes: going on would crash somewhere
// later, or draw half a page, and the table could not tell a page that ran out of memory
// from one that crashed. These stand in for the C library's allocation calls throughout the
// reader and hand every call on to the library's own allocator.

#include <stddef.h>
#include <unistd.h>

#include "platform/qt/page_pipe.h"
#include "platform/qt/sanitized_build.h"

// A sanitizer brings allocation calls of its own.
#ifndef VARLEMO_SANITIZED_BUILD

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

namespace {

void* Allocated(void* block, bool wanted) {
  if (block == nullptr && wanted) _exit(varlemo::qt::kPageReaderOutOfMemory);
  return block;
}

}  // namespace

void* malloc(size_t size) {
  return Allocated(__libc_malloc(size), size > 0);
}

void* calloc(size_t count, size_t size) {
  return Allocated(__libc_calloc(count, size), count > 0 && size > 0);
}

// Shrinking to nothing frees the block and may rightly give none back.
void* realloc(void* block, size_t size) {
  return Allocated(__libc_realloc(block, size), size > 0);
}

}  // extern "C"

#endif
