# Warning and sanitizer flags shared by every target of the project.
add_library(qor_options INTERFACE)
target_compile_options(qor_options INTERFACE -Wall -Wextra -Wpedantic)
if(QOR_WERROR)
    target_compile_options(qor_options INTERFACE -Werror)
endif()
if(QOR_SANITIZE)
    set(qor_san_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(qor_options INTERFACE ${qor_san_flags})
    target_link_options(qor_options INTERFACE ${qor_san_flags})
endif()
if(QOR_FUZZ)
    # Coverage for the whole library, not only the target's own file, so the fuzzer sees into the core;
    # AddressSanitizer and UndefinedBehaviorSanitizer turn silent faults into findings.
    set(qor_fuzz_flags -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_compile_options(qor_options INTERFACE -fsanitize=fuzzer-no-link ${qor_fuzz_flags})
    target_link_options(qor_options INTERFACE ${qor_fuzz_flags})
endif()
