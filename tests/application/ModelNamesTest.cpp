// How a model keeps its names distinct: checked at every make (the default),
// or guaranteed by its maker and indexed on the first lookup by name.
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/testing/AllocationFaults.h"
#include "bpu/application/Application.h"
#include "bpu/application/ModelGenerator.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bpu::app {
namespace {

// Builds models under both naming modes through ModelBuilder and reads the names back with
// Model::find. With checkedAtMake a taken name is refused with std::invalid_argument as the object
// is made. With distinctByMaker nothing is checked until the first lookup by name, which indexes
// the whole model and throws std::logic_error if two objects share a name; after that, new names
// are checked at make too. The order of makes and lookups in each test therefore decides which
// check fires, so an extra early lookup changes what a test covers.
class ModelNamesTest : public test::ReferenceBalanceTest {};

const ModelNames bothModes[] = {ModelNames::checkedAtMake, ModelNames::distinctByMaker};

const char* modeName(ModelNames mode)
{
    return mode == ModelNames::checkedAtMake ? "checkedAtMake" : "distinctByMaker";
}

TEST_F(ModelNamesTest, BothModesNameAlikeAndFindEveryObjectOnceBuilt)
{
    for (const ModelNames mode : bothModes) {
        SCOPED_TRACE(modeName(mode));
        ModelBuilder b(mode);
        InstanceNode& top = b.assembly("Top");
        InstanceNode& nut = b.part("Nut", &top, {concentratedRepresentation});
        InstanceNode& bolt = b.part("Bolt");
        // Owners interleaved: each numbers its own mappings, each mapping its entries.
        ModelMapping& first = b.mapping(top);
        ModelMapping& other = b.mapping(bolt);
        ModelMapping& second = b.mapping(top);
        // The entries are made inside this braced list, which runs left to right. The entry with
        // nullptr is thus the second of `first` and gets entry2, although `second` received an
        // entry in between.
        const std::pair<const ObjectBase*, const char*> named[] = {
            {&first, "Top.mapping1"},
            {&other, "Bolt.mapping1"},
            {&second, "Top.mapping2"},
            {&b.entry(first, &nut, {&bolt}), "Top.mapping1.entry1"},
            {&b.entry(second, &bolt, {}), "Top.mapping2.entry1"},
            {&b.entry(first, nullptr, {}), "Top.mapping1.entry2"},
            {&top, "Top"},
            {&nut, "Nut"},
            {&bolt, "Bolt"},
        };
        // No name has been looked up so far, so for the maker's model the first find in the loop
        // below builds the index.
        Model& model = adopt(b.build());
        for (const auto& [object, name] : named) {
            EXPECT_EQ(object->name(), name);
            EXPECT_EQ(model.find(name), object) << name;
        }
        // The part's representations went to its own object.
        EXPECT_EQ(static_cast<VEK::EOM::IEOMObjectInterface*>(&model.objectOf("Nut")), nut.object());
        EXPECT_TRUE(counted<VEK::EOM::IEOMPartInterface>(&model.objectOf("Nut"))
                        ->hasRepresentation(unicode(concentratedRepresentation)));
        EXPECT_FALSE(counted<VEK::EOM::IEOMPartInterface>(&model.objectOf("Bolt"))
                         ->hasRepresentation(unicode(concentratedRepresentation)));
        EXPECT_EQ(model.find("RootAssembly"), &model.assembly());
        // Near misses: the empty name, one past the last mapping of Top, one past the last entry
        // of its first mapping, and a cut-off "Top.object".
        for (const char* missing : {"", "Top.mapping3", "Top.mapping1.entry3", "Top.objec"}) {
            EXPECT_EQ(model.find(missing), nullptr) << missing;
        }
    }
}

TEST_F(ModelNamesTest, ASecondObjectOfANameIsRefusedAtMakeByDefaultAndAtTheFirstLookupOfAMakersModel)
{
    {
        ModelBuilder b;
        EntityNode& twin = b.entity("Twin");
        EXPECT_THROW(b.entity("Twin"), std::invalid_argument);
        // The refused make must not have replaced or removed the first holder of the name.
        EXPECT_EQ(b.model().find("Twin"), &twin);
    }
    ModelBuilder b(ModelNames::distinctByMaker);
    b.entity("Twin");
    b.entity("Twin"); // the maker broke its promise: nothing checks yet
    // RootAssembly is not the duplicated name, yet its lookup must fail too, because indexing
    // covers the whole model. Coming second, it also shows that a failed indexing is not taken for
    // a finished one.
    for (const char* lookup : {"Twin", "RootAssembly"}) {
        try {
            static_cast<void>(b.model().find(lookup));
            ADD_FAILURE() << "a lookup of " << lookup << " indexed two objects of one name";
        } catch (const std::logic_error& duplicate) {
            EXPECT_NE(std::string(duplicate.what()).find("\"Twin\""), std::string::npos) << duplicate.what();
        }
    }
}

TEST_F(ModelNamesTest, AMakersBuilderCountsMappingsWhereTheDefaultOneProbesForAFreeName)
{
    // A name taken by hand where the builder would number the first mapping:
    // the default builder skips it, the maker's builder does not look.
    for (const ModelNames mode : bothModes) {
        SCOPED_TRACE(modeName(mode));
        ModelBuilder b(mode);
        InstanceNode& top = b.assembly("Top");
        b.entity("Top.mapping1");
        ModelMapping& mapping = b.mapping(top);
        if (mode == ModelNames::checkedAtMake) {
            EXPECT_EQ(mapping.name(), "Top.mapping2");
        } else {
            EXPECT_EQ(mapping.name(), "Top.mapping1");
            // The clash is over Top.mapping1, but any first lookup indexes every name, so even
            // asking for the unique Top throws.
            EXPECT_THROW(static_cast<void>(b.model().find("Top")), std::logic_error);
        }
    }
}

TEST_F(ModelNamesTest, AMakerThatNumbersItsOwnMappingsGetsThoseNumbersAndADefaultModelStillRefusesATwin)
{
    for (const ModelNames mode : bothModes) {
        SCOPED_TRACE(modeName(mode));
        ModelBuilder b(mode);
        InstanceNode& top = b.assembly("Top");
        InstanceNode& bolt = b.part("Bolt");
        // Number 3 is accepted although Top has no mapping 1 or 2: given numbers may leave gaps.
        ModelMapping& third = b.mapping(top, 3);
        ModelMapping& first = b.mapping(bolt, 1);
        EXPECT_EQ(third.name(), "Top.mapping3");
        EXPECT_EQ(first.name(), "Bolt.mapping1");
        // Tried only in the default mode; the maker's model would accept the twin and the lookup
        // of Top.mapping3 below would then throw.
        if (mode == ModelNames::checkedAtMake) {
            EXPECT_THROW(b.mapping(top, 3), std::invalid_argument);
        }
        Model& model = adopt(b.build());
        EXPECT_EQ(model.find("Top.mapping3"), &third);
        // Registered for its owner like any other mapping.
        const auto mappings = model.eomModel().getModelMappings(counted<VEK::EOM::IEOMInstanceInterface>(&top));
        // One mapping only: neither Bolt's mapping nor the twin refused above may be listed for
        // Top.
        ASSERT_EQ(mappings.size(), 1u);
        EXPECT_EQ(mappings[0].get(), static_cast<VEK::EOM::IEOMModelMappingInterface*>(&third));
    }
}

TEST_F(ModelNamesTest, AnEntryThatRanOutOfMemoryLeavesNoNameTheNextOneTakesAgain)
{
    // The third entry is the first that a mapping lists outside its own room.
    for (const ModelNames mode : bothModes) {
        SCOPED_TRACE(modeName(mode));
        ModelBuilder b(mode);
        ModelMapping& mapping = b.mapping(b.assembly("Top"));
        b.entry(mapping, nullptr, {});
        b.entry(mapping, nullptr, {});
        test::InjectionLoop("ModelBuilder::entry", {test::allocationFaultKind()}).run([&](test::Injection& at) {
            at.run([&] { b.entry(mapping, nullptr, {}); });
        });
        Model& model = adopt(b.build());
        std::set<std::string> names;
        for (VEK::EOM::IEOMModelMappingEntryInterface* entry : mapping.entries()) {
            const auto& made = dynamic_cast<const MappingEntry&>(*entry);
            // A number handed out twice shows up here as a failed insert.
            EXPECT_TRUE(names.insert(made.name()).second) << made.name();
            ObjectBase* found = nullptr;
            // In the maker's mode the first pass indexes the model, so an object left over from a
            // failed attempt under the same name would make this throw.
            EXPECT_NO_THROW(found = model.find(made.name())) << made.name();
            EXPECT_EQ(found, &made) << made.name();
        }
        // Two entries made before the loop and one from it; a failed attempt must not stay listed
        // in the mapping.
        EXPECT_EQ(names.size(), 3u);
    }
}

TEST_F(ModelNamesTest, AfterTheFirstLookupAMakersModelFindsAndChecksEveryNewName)
{
    ModelBuilder b(ModelNames::distinctByMaker);
    InstanceNode& early = b.assembly("Early");
    // This lookup builds the index while only Early exists, so everything made below has to be
    // added to it and checked against it.
    EXPECT_EQ(b.model().find("Early"), &early);
    InstanceNode& late = b.assembly("Late");
    ModelMapping& mapping = b.mapping(late);
    EXPECT_EQ(b.model().find("Late"), &late);
    EXPECT_EQ(static_cast<VEK::EOM::IEOMObjectInterface*>(&b.model().objectOf("Late")), late.object());
    EXPECT_EQ(b.model().find("Late.mapping1"), &mapping);
    // The test never made this name itself: it belongs to the object that came with the assembly
    // Early.
    EXPECT_THROW(b.entity("Early.object"), std::invalid_argument);
    b.entity("Late.mapping2");
    // Late has one mapping, so the count gives number 2, which the entity above holds. The builder
    // does not move on to 3, and the index now refuses the name at make instead of at a later
    // lookup.
    EXPECT_THROW(b.mapping(late), std::invalid_argument) << "numbered, then refused as any other name";

    ModelShape shape;
    shape.instances = 4;
    Model& generated = adopt(generateModel(shape));
    EXPECT_EQ(generated.instance("I3").name(), "I3");
    EXPECT_EQ(generated.objectOf("I0.A2").name(), "I0.A2.object");
    EXPECT_EQ(generated.get<MappingEntry>("I2.mapping1.entry2").name(), "I2.mapping1.entry2");
    EntityNode& added = generated.make<EntityNode>("Added", generated.nextId());
    EXPECT_EQ(&generated.entity("Added"), &added);
    // The lookups above came first, so a clash with a generated name is refused at make.
    EXPECT_THROW(generated.make<EntityNode>("I1.P", generated.nextId()), std::invalid_argument);
}

TEST_F(ModelNamesTest, AMakersModelIsIndexedOnceWhenManyThreadsLookUpFirst)
{
    ModelShape shape;
    shape.instances = 2000;
    // Nothing may look up a name between here and the threads, or the index would already exist
    // and the race for the first lookup would go untested.
    Model& generated = adopt(generateModel(shape));
    std::vector<std::thread> threads;
    // One counter per thread, so the threads share no counter and need no lock; the size also sets
    // the number of threads.
    std::vector<int> missed(8);
    for (std::size_t t = 0; t < missed.size(); ++t) {
        threads.emplace_back([&, t] {
            // Thread t takes every eighth instance from t on: thread 3 looks up I3, I11 and so on
            // to I1995. Together the eight cover all 2000 once, 250 each.
            for (std::size_t i = t; i < shape.instances; i += missed.size()) {
                const std::string name = "I" + std::to_string(i) + ".P.object";
                const ObjectBase* found = generated.find(name);
                if (!found || found->nameView() != name) ++missed[t];
            }
        });
    }
    // The counters may be read only after every thread has ended.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(missed, std::vector<int>(missed.size(), 0));
}

} // namespace
} // namespace bpu::app
