// Type codes and the process-wide type registry.
#include "kernel/VEKTypeCode_22_9.h"

#include "KernelInternals.h"
#include "bpu/kernel/KernelInspection.h"

#include <atomic>
#include <cassert>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace VEK {

// A registered type. Descriptions are never destroyed: handles may be
// released at any point of process teardown. `references` counts the handles
// only; the registry's own hold is not counted.
class VEKTypeDescription {
public:
    explicit VEKTypeDescription(std::string dottedName) : name(std::move(dottedName)) {}

    // Constant, so handles can read it without the registry's lock.
    const std::string name;
    // Starts at zero because a description is created by the registry, before any handle refers to
    // it.
    std::atomic<long> references{0};
};

namespace {

// A 128-bit identifier in two halves, ordered so that it can be a std::map key.
struct TypeId {
    std::uint64_t first;
    std::uint64_t second;
    friend bool operator<(const TypeId& a, const TypeId& b)
    {
        // The second half decides only when the first halves are equal: {1, 9} comes before {2,
        // 0}, and {1, 3} before {1, 4}.
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    }
};

struct KnownTypeId {
    TypeId id;
    const char* name;
};

// Types that the framework's modules know by their 128-bit identifiers.
constexpr KnownTypeId knownTypeIds[] = {
    {{0x15378eb49a553f95ULL, 0x93b1653700b6739bULL}, standin::entityEventDataTypeName},
    {{0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL}, standin::namedPropertyTypeName},
};

// Types known by name only.
constexpr const char* knownTypeNames[] = {
    "VEK.VEKInt32",
    "VEK.VEKBool",
    "VEK.VEKInt64",
    "VEK.VEKReal32",
    "VEK.VEKReal64",
    "VEK.VEKString",
    "VEK.VEKUString",
    "VEK.VEKUserException",
    "VEK.VEKSystemException",
    "VEK.Util.SystemUtils.FileNoAccessException",
    "VEK.Util.SystemUtils.IncompatiblePathsException",
    "VEK.Services.TypeRegistry.TypeRegistryException",
    "VEK.Framework.Reflection.TypeCodeException",
    "VEK.EOM.DependencyManagerException",
    "VEK.EOM.EOMException",
    "zel.quill.appfw.UndoRedoFWException",
};

class TypeRegistry {
public:
    TypeRegistry()
    {
        // The id maps to the same description that the name does, so both kinds of lookup share
        // one reference count.
        for (const KnownTypeId& known : knownTypeIds) byId_[known.id] = describe(known.name);
        for (const char* name : knownTypeNames) describe(name);
    }

    // Null when the name is unknown and `create` is false.
    VEKTypeDescription* find(const std::string& name, bool create, bool logLookup)
    {
        // Held through the creation below, so two threads asking for the same new name get one
        // description. The pointer stays valid after unlocking because entries are never erased.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = byName_.find(name);
        VEKTypeDescription* found = it != byName_.end() ? it->second.get() : nullptr;
        if (found == nullptr && create) found = describe(name);
        // A name that is not found leaves no trace in the logs.
        if (found != nullptr && logLookup) {
            lookups_.push_back(found->name);
            // The log may grow to 8192 entries; the 8193rd cuts it back to the latest 4096.
            kernel::keepRecent(lookups_);
            // Records that the caller asked with `create`, even when the type already existed.
            if (create) registeringLookups_.push_back(found->name);
            kernel::keepRecent(registeringLookups_);
        }
        return found;
    }

    // Never creates a type, as an id alone gives no name to register. The log receives the type's
    // name, not its id.
    VEKTypeDescription* find(TypeId id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = byId_.find(id);
        if (it == byId_.end()) return nullptr;
        lookups_.push_back(it->second->name);
        kernel::keepRecent(lookups_);
        return it->second;
    }

    // Neither creates nor logs, so inspecting a type does not disturb the records being inspected.
    VEKTypeDescription* peek(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = byName_.find(name);
        return it != byName_.end() ? it->second.get() : nullptr;
    }

    std::vector<std::string> lookups()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lookups_;
    }

    std::vector<std::string> registeringLookups()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return registeringLookups_;
    }

    void clearLookups()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lookups_.clear();
        registeringLookups_.clear();
    }

private:
    // Caller holds the lock (or is the constructor).
    VEKTypeDescription* describe(const std::string& name)
    {
        // A new name first gets an empty slot. Should the allocation below throw, the slot stays
        // null, which find treats as unknown and a later describe fills.
        auto& slot = byName_[name];
        if (!slot) slot = std::make_unique<VEKTypeDescription>(name);
        return slot.get();
    }

    std::mutex mutex_;
    // Owns the descriptions; byId_ only points into them.
    std::map<std::string, std::unique_ptr<VEKTypeDescription>> byName_;
    std::map<TypeId, VEKTypeDescription*> byId_;
    std::vector<std::string> lookups_;
    std::vector<std::string> registeringLookups_; // asked with create true
};

// Leaked on purpose: other libraries release type codes from their static
// destructors, which may run after this library's would.
TypeRegistry& registry()
{
    static TypeRegistry* const instance = new TypeRegistry;
    return *instance;
}

// Adds the count that the returned handle gives back in release(). The description must not be
// null, so callers raise for unknown types first.
VEKTypeCode_22_9 referenceTo(VEKTypeDescription* description) noexcept
{
    description->references.fetch_add(1, std::memory_order_relaxed);
    return VEKTypeCode_22_9(description);
}

[[noreturn]] void raiseUnknownType(const std::string& what)
{
    kernel::raiseSystemException(kernel::unknownTypeErrorNumber, "Unknown type " + what);
}

} // namespace

VEKTypeCode_22_9::VEKTypeCode_22_9(const VEKTypeCode_22_9& other) noexcept : description_(other.description_)
{
    if (description_ != nullptr) description_->references.fetch_add(1, std::memory_order_relaxed);
}

VEKTypeCode_22_9::VEKTypeCode_22_9(VEKTypeCode_22_9&& other) noexcept : description_(other.description_)
{
    // The reference changes hands without touching the count. A null source makes its own
    // release() do nothing.
    other.description_ = nullptr;
}

VEKTypeCode_22_9& VEKTypeCode_22_9::operator=(const VEKTypeCode_22_9& other) noexcept
{
    if (description_ != other.description_) {
        // The copy counts the new description before the swap; its destructor then releases the
        // old one. Handles that already share a description, self-assignment included, skip all
        // this.
        VEKTypeCode_22_9 copy(other);
        std::swap(description_, copy.description_);
    }
    return *this;
}

VEKTypeCode_22_9& VEKTypeCode_22_9::operator=(VEKTypeCode_22_9&& other) noexcept
{
    // Without this test a self-move would release the handle and leave it null. Two handles on one
    // description need no such care: the count goes from 2 to 1, and one handle remains.
    if (this != &other) {
        release();
        description_ = other.description_;
        other.description_ = nullptr;
    }
    return *this;
}

VEKTypeCode_22_9::~VEKTypeCode_22_9() { release(); }

void VEKTypeCode_22_9::release() noexcept
{
    if (description_ == nullptr) return;
    // Relaxed order is enough because reaching zero frees nothing: descriptions outlive their
    // handles.
    const long before = description_->references.fetch_sub(1, std::memory_order_relaxed);
    assert(before > 0 && "Type code reference count is already zero.");
    (void)before;
    // Makes a second release() a no-op, so the count cannot be taken back twice.
    description_ = nullptr;
}

std::string VEKTypeCode_22_9::name() const { return description_ != nullptr ? description_->name : std::string(); }

// `create` registers an unknown name as a new type instead of failing.
VEKTypeCode_22_9 getCachedTypeCode_22_9(const std::string& name, bool create)
{
    // Entered before the lookup, so an injected failure neither registers a type nor logs the
    // name.
    kernel::enterKernelCall(standin::KernelCall::getCachedTypeCode);
    VEKTypeDescription* found = registry().find(name, create, true);
    if (found == nullptr) raiseUnknownType(name);
    return referenceTo(found);
}

void getCachedTypeCodeInit_22_9(std::uint64_t first, std::uint64_t second, VEKTypeCode_22_9& cache)
{
    kernel::enterKernelCall(standin::KernelCall::getCachedTypeCodeInit);
    VEKTypeDescription* found = registry().find(TypeId{first, second});
    if (found == nullptr) {
        // The text takes 40 characters, "id 0x" with 16 digits and " 0x" with 16 more, plus the
        // terminator: 41 of the 48 bytes.
        char id[48];
        std::snprintf(id, sizeof id, "id 0x%016" PRIx64 " 0x%016" PRIx64, first, second);
        raiseUnknownType(id);
    }
    // Reached only on success; when the id is unknown, `cache` keeps the handle it had.
    cache = referenceTo(found);
}

VEKTypeCode_22_9 kernel::kernelTypeCode(const std::string& name)
{
    // The flags mean no creation and no logging. An unknown name still raises, and that raise
    // passes through the error policy like any other.
    VEKTypeDescription* found = registry().find(name, false, false);
    if (found == nullptr) raiseUnknownType(name);
    return referenceTo(found);
}

namespace standin {

long typeCodeReferences(const std::string& typeName)
{
    VEKTypeDescription* found = registry().peek(typeName);
    // Zero can mean either an unknown type or a known one without handles.
    return found != nullptr ? found->references.load(std::memory_order_relaxed) : 0;
}

std::vector<std::string> typeCodeLookups() { return registry().lookups(); }
std::vector<std::string> registeringTypeCodeLookups() { return registry().registeringLookups(); }
void clearTypeCodeLookups() { registry().clearLookups(); }

} // namespace standin
} // namespace VEK
