// Loads and unloads BasePluginUtilities for real. This program does not link
// the library: it sees only what the framework (the stand-in kernel) sees.
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKException_22.h"
#include "kernel/VEKUserException_22.h"

#include "bpu/testing/InjectionReport.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using VEK::VEKException_22;
using VEK::standin::CreatorCall;

// Both the residency probe and each LoadedLibrary below take this one path, so they speak of the
// same file.
const char* const libraryPath = BPU_LIBRARY_PATH;

// Classes are described by text alone, because this program does not link the library and so
// cannot name their C++ types. The dotted name is the key for creation and the one expected in the
// registration log; the other is compared with the demangled dynamic type of a created object.
struct ExceptionClass {
    const char* typeName;
    const char* className; // the dynamic type, as the compiler names it
};

constexpr ExceptionClass fileNoAccess{"VEK.Util.SystemUtils.FileNoAccessException",
                                      "VEK::Util::SystemUtils::FileNoAccessException"};
constexpr ExceptionClass incompatiblePaths{"VEK.Util.SystemUtils.IncompatiblePathsException",
                                           "VEK::Util::SystemUtils::IncompatiblePathsException"};
constexpr ExceptionClass typeRegistry{"VEK.Services.TypeRegistry.TypeRegistryException",
                                      "VEK::Services::TypeRegistry::TypeRegistryException"};
constexpr ExceptionClass typeCode{"VEK.Framework.Reflection.TypeCodeException",
                                  "VEK::Framework::Reflection::TypeCodeException"};
constexpr ExceptionClass dependencyManager{"VEK.EOM.DependencyManagerException",
                                           "VEK::EOM::DependencyManagerException"};
constexpr ExceptionClass eom{"VEK.EOM.EOMException", "VEK::EOM::EOMException"};
constexpr ExceptionClass undoRedo{"zel.quill.appfw.UndoRedoFWException", "zel::quill::appfw::UndoRedoFWException"};

// Each class once, seven in all, whereas the list below repeats a class for each unit that
// includes it and has 25 entries. A class added here must also appear there, or the count of
// distinct registered names no longer matches.
const ExceptionClass allClasses[] = {fileNoAccess, incompatiblePaths, typeRegistry, typeCode, dependencyManager,
                                     eom,          undoRedo};

// What the framework must receive at load: each unit registers the classes it
// includes, in the unit's order.
const std::vector<ExceptionClass> expectedRegistrations = {
    // unit 1
    fileNoAccess,
    incompatiblePaths,
    typeRegistry,
    typeCode,
    dependencyManager,
    undoRedo,
    // unit 2
    fileNoAccess,
    incompatiblePaths,
    dependencyManager,
    undoRedo,
    typeRegistry,
    typeCode,
    // unit 3
    fileNoAccess,
    incompatiblePaths,
    eom,
    dependencyManager,
    undoRedo,
    typeRegistry,
    typeCode,
    // unit 4
    fileNoAccess,
    incompatiblePaths,
    typeRegistry,
    typeCode,
    dependencyManager,
    undoRedo,
};

// Turns a typeid name into readable C++ form: "N3VEK3EOM12EOMExceptionE" becomes
// "VEK::EOM::EOMException". A name that cannot be demangled comes back unchanged, so a failed
// comparison still shows it.
std::string demangled(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    // The status has to be tested first: on failure the result is null, from which no string may
    // be built.
    return status == 0 ? std::string(name.get()) : std::string(mangled);
}

bool isResident() { return bpu::test::platform::isResident(libraryPath); }

using bpu::test::platform::LoadedLibrary;
using bpu::test::platform::lastLoadError;

// Copies out the logged registrations (true) or unregistrations (false), keeping their order in
// the log.
std::vector<CreatorCall> callsOfKind(bool registration)
{
    std::vector<CreatorCall> selected;
    for (const CreatorCall& call : VEK::standin::creatorCalls()) {
        if (call.registration == registration) selected.push_back(call);
    }
    return selected;
}

// Makes one object of each class by dotted name and checks what the framework
// gets: a heap object of the right class that names its own type.
void expectEachClassCreatableByName()
{
    for (const ExceptionClass& cls : allClasses) {
        SCOPED_TRACE(cls.typeName);
        // The object's code lives in the library, so it must be destroyed before the library is
        // closed. Holding it for one pass of the loop ensures that.
        const std::unique_ptr<VEKException_22> object(VEKException_22::create(cls.typeName));
        // A null here ends only this helper, not the calling test, but the failure is still
        // recorded.
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->isHeapObject());
        EXPECT_FALSE(object->isThrown());
        EXPECT_EQ(object->getTypeCode().name(), cls.typeName);
        // typeid looks up the dynamic type only through a reference to the object; applied to the
        // pointer it would give the pointer's static type.
        const VEKException_22& ref = *object;
        EXPECT_EQ(demangled(typeid(ref).name()), cls.className);
        EXPECT_NE(dynamic_cast<const VEK::VEKUserException_22*>(object.get()), nullptr);
    }
}

// Gives each test a process without the library, with no creators registered and an empty call
// log. A fatal failure in SetUp keeps the test body from running, so counts never start from a
// wrong base.
class LoadUnloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(isResident()) << "the library must not be loaded before the test loads it";
        ASSERT_EQ(VEK::standin::registeredCreatorCount(), 0u);
        VEK::standin::clearCreatorCalls();
    }
};

TEST_F(LoadUnloadTest, LoadRegistersTheCreatorsAndUnloadUndoesThemInReverse)
{
    LoadedLibrary library(libraryPath);
    ASSERT_TRUE(library.isOpen()) << lastLoadError();
    ASSERT_TRUE(isResident()) << "the residency probe must see a loaded library";

    // A copy, because the log is cleared before the unload while these entries are still needed to
    // check the reverse order.
    const std::vector<CreatorCall> registrations = VEK::standin::creatorCalls();
    // Fatal, since the loop indexes both sequences with the same i.
    ASSERT_EQ(registrations.size(), expectedRegistrations.size());
    std::map<std::string, VEKException_22::Creator> creatorByName;
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        SCOPED_TRACE("registration " + std::to_string(i));
        EXPECT_TRUE(registrations[i].registration);
        EXPECT_EQ(registrations[i].typeName, expectedRegistrations[i].typeName);
        // Fatal, because the creators collected here are called further down.
        ASSERT_NE(registrations[i].creator, nullptr);
        // Every unit registers the class's one creator.
        const auto known = creatorByName.emplace(registrations[i].typeName, registrations[i].creator).first;
        // emplace leaves an existing entry alone, so each later registration is compared with the
        // first one under its name. FileNoAccessException, for example, is registered at indexes
        // 0, 6, 12 and 19, and all four must carry the same pointer.
        EXPECT_EQ(known->second, registrations[i].creator);
    }
    ASSERT_EQ(creatorByName.size(), std::size(allClasses));
    std::set<VEKException_22::Creator> distinctCreators;
    for (const auto& entry : creatorByName) distinctCreators.insert(entry.second);
    EXPECT_EQ(distinctCreators.size(), creatorByName.size()) << "each class needs a creator of its own";
    // Repeated registrations count separately: 25 are expected here, not seven.
    EXPECT_EQ(VEK::standin::registeredCreatorCount(), registrations.size());

    // The registered creator itself makes an object of its class.
    for (const ExceptionClass& cls : allClasses) {
        SCOPED_TRACE(cls.typeName);
        // Calls the creator directly, without the lookup by name that the helper below goes
        // through.
        const std::unique_ptr<VEKException_22> direct(creatorByName.at(cls.typeName)());
        const VEKException_22& ref = *direct;
        EXPECT_EQ(demangled(typeid(ref).name()), cls.className);
    }
    expectEachClassCreatableByName();

    // From here the log holds only what the unload adds.
    VEK::standin::clearCreatorCalls();
    ASSERT_TRUE(library.close()) << lastLoadError();

    const std::vector<CreatorCall> unregistrations = VEK::standin::creatorCalls();
    ASSERT_EQ(unregistrations.size(), registrations.size());
    for (std::size_t i = 0; i < unregistrations.size(); ++i) {
        SCOPED_TRACE("unregistration " + std::to_string(i));
        // With 25 registrations, unregistration 0 must undo registration 24 and unregistration 24
        // must undo registration 0.
        const CreatorCall& undone = registrations[registrations.size() - 1 - i];
        EXPECT_FALSE(unregistrations[i].registration);
        EXPECT_EQ(unregistrations[i].typeName, undone.typeName);
        // The pointers are only compared. Once the library is unloaded they no longer lead to code
        // that may be called.
        EXPECT_EQ(unregistrations[i].creator, undone.creator);
    }
    EXPECT_EQ(VEK::standin::registeredCreatorCount(), 0u);
    for (const ExceptionClass& cls : allClasses) EXPECT_EQ(VEKException_22::create(cls.typeName), nullptr);
    EXPECT_FALSE(isResident()) << "something keeps the library in memory after it was unloaded";
}

TEST_F(LoadUnloadTest, RepeatedLoadAndUnloadLeavesNothingBehind)
{
    std::vector<std::string> watchedTypes = {VEK::standin::entityEventDataTypeName,
                                             VEK::standin::namedPropertyTypeName};
    for (const ExceptionClass& cls : allClasses) watchedTypes.emplace_back(cls.typeName);
    std::map<std::string, long> typeReferencesBefore;
    // Baselines are taken before the first load, so references already held in the process do not
    // count as leaks.
    for (const std::string& type : watchedTypes) typeReferencesBefore[type] = VEK::standin::typeCodeReferences(type);
    const long blocksBefore = VEK::standin::outstandingSeqBlocks();
    const long exceptionsBefore = VEK::standin::liveExceptionCount();

    constexpr int cycles = 200;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // Without this the log would grow from cycle to cycle and the counts of 25 below would
        // hold only in the first.
        VEK::standin::clearCreatorCalls();
        LoadedLibrary library(libraryPath);
        ASSERT_TRUE(library.isOpen()) << lastLoadError();
        ASSERT_EQ(VEK::standin::registeredCreatorCount(), expectedRegistrations.size());
        expectEachClassCreatableByName();
        // Closed explicitly, not left to the end of the scope, so that the result can be checked
        // and the state after unload examined within the same cycle.
        ASSERT_TRUE(library.close()) << lastLoadError();

        ASSERT_EQ(callsOfKind(true).size(), expectedRegistrations.size());
        ASSERT_EQ(callsOfKind(false).size(), expectedRegistrations.size());
        ASSERT_EQ(VEK::standin::registeredCreatorCount(), 0u);
        ASSERT_FALSE(isResident());
        // Checked in every cycle and fatal, so the trace names the first cycle that leaks.
        ASSERT_EQ(VEK::standin::outstandingSeqBlocks(), blocksBefore);
        ASSERT_EQ(VEK::standin::liveExceptionCount(), exceptionsBefore);
    }
    // Compared once after all cycles: one reference lost per cycle would show here as a difference
    // of 200.
    for (const std::string& type : watchedTypes) {
        EXPECT_EQ(VEK::standin::typeCodeReferences(type), typeReferencesBefore[type]) << type;
    }
}

// A registration runs in the loader's initialisation and an unregistration in
// its teardown, where the library relies on each call returning: a failure
// there has no caller to go to, and the process ends. Failed at the first, a
// middle and the last call of each.
TEST_F(LoadUnloadTest, AFailedRegistrationOrUnregistrationEndsTheProcess)
{
    // What the runtime prints on std::terminate: each C++ runtime words it in
    // its own way ("terminate called after throwing an instance of '...'",
    // "terminating with uncaught exception of type ..."), but every one names
    // the exception's type, and that is what tells this death from another.
    // Plain text: GoogleTest's regular expressions on Windows have no
    // bracket expressions.
    const char* const uncaughtSystemException = "VEK::VEKSystemException_22";
    using VEK::standin::KernelCall;
    const long last = static_cast<long>(expectedRegistrations.size());
    bpu::test::InjectionReport report("load and unload");
    for (const long n : {1L, last / 2, last}) {
        SCOPED_TRACE("call " + std::to_string(n));
        EXPECT_DEATH(
            {
                VEK::standin::failKernelCall(KernelCall::registerCreator, n);
                LoadedLibrary library(libraryPath);
            },
            uncaughtSystemException);
        report.injected(std::string(VEK::standin::kernelCallName(KernelCall::registerCreator)));
        EXPECT_DEATH(
            {
                LoadedLibrary library(libraryPath);
                VEK::standin::failKernelCall(KernelCall::unregisterCreator, n);
                library.close();
            },
            uncaughtSystemException);
        report.injected(std::string(VEK::standin::kernelCallName(KernelCall::unregisterCreator)));
    }
    EXPECT_FALSE(isResident()) << "the deaths were the children's: this process never loaded the library";
}

} // namespace
