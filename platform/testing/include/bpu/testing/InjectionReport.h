#pragma once
// How much a failure-injection loop drove, printed so that a run shows it:
//
//   [ injected ] showDressUpVisibilityControlMarker(true): 123 injection points over 41 calls
//
// An injection point is one call (the n-th call of one outside operation, or
// the n-th allocation) that a loop made fail; a call counts once however
// often it failed.
// The figure is a report, not a check: what a failure must leave behind is
// asserted by the loop itself. With BPU_INJECTION_CALLS set in the
// environment, the calls are listed too.
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

namespace bpu::test {

class InjectionReport {
public:
    explicit InjectionReport(std::string operation) : operation_(std::move(operation)) {}
    InjectionReport(const InjectionReport&) = delete;
    InjectionReport& operator=(const InjectionReport&) = delete;

    // One failure injected into `call`.
    void injected(const std::string& call)
    {
        ++points_;
        calls_.insert(call);
    }

    long points() const noexcept { return points_; }
    const std::set<std::string>& calls() const noexcept { return calls_; }

    ~InjectionReport()
    {
        std::cout << "[ injected ] " << operation_ << ": " << points_ << " injection points over " << calls_.size()
                  << (calls_.size() == 1 ? " call\n" : " calls\n");
        if (std::getenv("BPU_INJECTION_CALLS")) {
            for (const std::string& call : calls_) std::cout << "[ injected ]   " << call << "\n";
        }
    }

private:
    std::string operation_;
    long points_ = 0;
    std::set<std::string> calls_;
};

} // namespace bpu::test
