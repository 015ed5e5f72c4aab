#pragma once
// What the benchmark programs take beyond Google Benchmark's own flags, and
// the benchmarks that depend on it, registered once the command line is read.
//
//   --max_instances=N   largest generated model (default 1000000); the
//                       dress-up sizes are the powers of ten from 1000 to N
//
//   const bool registered = bpu::bench::registerLate(&registerSizedBenchmarks);
#include <cstddef>

namespace bpu::bench {

std::size_t maxInstances() noexcept;

// `registrar` runs after the options are read and before the benchmarks run;
// `cleanup`, when given, after they ran and before the final reference check.
bool registerLate(void (*registrar)(), void (*cleanup)() = nullptr);

} // namespace bpu::bench
