#pragma once

// VARLEMO_SANITIZED_BUILD is defined in a build under a sanitizer (address, thread or memory),
// which reserves far more address space than it uses and brings allocation calls of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARLEMO_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define VARLEMO_SANITIZED_BUILD 1
#endif
#endif
