# What a sanitizer prints when it reports: a test whose output carries it
# fails, whatever its exit status (the tests register it as
# FAIL_REGULAR_EXPRESSION; tests/tools/RunDemo.cmake checks the output it
# captures). The presets also give the sanitizers an exit status of their own
# (66), so that a report cannot pass for a status a test expects. One regular
# expression, not a list: it travels through gtest_discover_tests' properties.
set(BPU_SANITIZER_REPORT_REGEX
  "ERROR: AddressSanitizer|ERROR: LeakSanitizer|WARNING: ThreadSanitizer|ERROR: ThreadSanitizer|ThreadSanitizer: reported|runtime error: |UndefinedBehaviorSanitizer")
