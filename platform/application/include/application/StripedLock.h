#pragma once
// lockFor(object): one of a fixed set of mutexes, chosen by address, for
// bookkeeping that objects keep by the million (recorded questions), where a
// mutex of their own would cost more than the record. Two objects may share a
// mutex; an object always gets the same one. Never held while calling out.
#include <mutex>

namespace bpu::app {

std::mutex& lockFor(const void* object) noexcept;

} // namespace bpu::app
