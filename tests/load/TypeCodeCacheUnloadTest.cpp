// The library's two payload type-code caches at unload: a cache that an event
// filled gives its reference back, one that nothing used gives back nothing.
// The library is loaded as the dependency of a small plug-in module, so this
// program never links it.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "TestPlatform.h"

#include "bpu/application/Model.h"
#include "bpu/application/ObjectLedger.h"
#include "bpu/application/ServiceInstaller.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const libraryPath = BPU_LIBRARY_PATH;
const char* const driverPath = BPU_MARKER_DRIVER_PATH;

const std::vector<std::string> payloadTypes = {VEK::standin::entityEventDataTypeName,
                                               VEK::standin::namedPropertyTypeName};

using bpu::test::platform::isResident;
using bpu::test::platform::lastLoadError;

std::vector<long> payloadTypeReferences()
{
    std::vector<long> references;
    for (const std::string& type : payloadTypes) references.push_back(VEK::standin::typeCodeReferences(type));
    return references;
}

std::vector<long> plusOne(std::vector<long> references)
{
    for (long& count : references) ++count;
    return references;
}

// The plug-in module, loaded for the test's scope at most.
class MarkerDriver {
public:
    using SwitchMarkers = void (*)(bool);

    bool isOpen() const { return module_.isOpen(); }
    SwitchMarkers switchMarkers() const { return reinterpret_cast<SwitchMarkers>(module_.symbol("bpuSwitchMarkers")); }
    bool close() { return module_.close(); }

private:
    bpu::test::platform::LoadedLibrary module_{driverPath};
};

class TypeCodeCacheUnloadTest : public bpu::test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        ASSERT_FALSE(isResident(libraryPath)) << "the library must not be loaded before the test loads it";
    }
    void TearDown() override
    {
        EXPECT_FALSE(isResident(driverPath));
        EXPECT_FALSE(isResident(libraryPath)) << "something keeps the library in memory after unload";
        ReferenceBalanceTest::TearDown();
    }

    // References of the test's own, so that a release the library does not
    // owe would show as a drop below them.
    std::vector<VEK::VEKTypeCode_22_9> held_ = {VEK::getCachedTypeCode_22_9(payloadTypes[0], false),
                                                VEK::getCachedTypeCode_22_9(payloadTypes[1], false)};
};

TEST_F(TypeCodeCacheUnloadTest, UnusedCachesReleaseNothingAtUnload)
{
    const std::vector<long> before = payloadTypeReferences();
    MarkerDriver driver;
    ASSERT_TRUE(driver.isOpen()) << lastLoadError();
    ASSERT_TRUE(isResident(libraryPath));
    EXPECT_EQ(payloadTypeReferences(), before) << "no cache may be filled at load";

    ASSERT_TRUE(driver.close()) << lastLoadError();
    EXPECT_EQ(payloadTypeReferences(), before);
}

TEST_F(TypeCodeCacheUnloadTest, CachesFilledByAnEventAreReleasedAtUnload)
{
    const std::vector<long> before = payloadTypeReferences();
    const long blocksBefore = VEK::standin::outstandingSeqBlocks();
    MarkerDriver driver;
    ASSERT_TRUE(driver.isOpen()) << lastLoadError();
    const MarkerDriver::SwitchMarkers switchMarkers = driver.switchMarkers();
    ASSERT_NE(switchMarkers, nullptr) << lastLoadError();
    {
        bpu::app::Model model;
        bpu::app::ServiceInstaller services(model);
        switchMarkers(false);
        ASSERT_EQ(model.eventManager().raises(), 1u);
        // The model's end releases the recorded event's copies of the payload,
        // leaving only the library's own references.
    }
    EXPECT_EQ(payloadTypeReferences(), plusOne(before)) << "each cache holds one reference while loaded";

    ASSERT_TRUE(driver.close()) << lastLoadError();
    EXPECT_EQ(payloadTypeReferences(), before) << "a filled cache must give its reference back at unload";
    EXPECT_EQ(VEK::standin::outstandingSeqBlocks(), blocksBefore) << "the library's storage blocks outlived it";
}

} // namespace
