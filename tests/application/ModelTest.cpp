// A built model, walked through the framework interfaces the way the library
// walks it, answers what the builder was told.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "servicecache/ServiceCacheBasePlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bpu::app {
namespace {

using VEK::VEKSmartPointer;
using VEK::EOM::IEOMAssemblyInterface;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelInterface;
using VEK::EOM::IEOMPartInterface;
using VEK::PersistenceFW::CAEData::EntityReference;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using VEK::PersistenceFW::CAEData::IModelInterface;
using VEK::PersistenceFW::CAEData::IPersistenceSessionInterface;
using zel::quill::appfw::IEntityInterface;
using Cache = zel::quill::plugin::baseplugin::ServiceCacheBasePlugin;

// Walks the root assembly's entity list through the base plug-in interface and returns the names
// in list order. Nested instances do not appear, because the walk does not descend.
std::vector<std::string> listedNames(Model& model)
{
    std::vector<std::string> names;
    VEKSmartPointer<IEOMAssemblyInterface> assembly = model.eomModel().getModelAssembly();
    VEKSmartPointer<zel::quill::plugin::baseplugin::IAssemblyInterface> base;
    base.assign(assembly, false);
    // The cast above is the non-strict one, so a refusal leaves a null pointer instead of
    // throwing. An empty result can therefore mean a failed cast as well as an empty list.
    if (!base) return names;
    auto iterator = base->getEntityList()->getIterator();
    VEKSmartPointer<IEntityInterface> entity;
    while (iterator->nextEntity(entity)) names.push_back(entityName(entity->getEntityReference()));
    return names;
}

// Goes one level down and keeps the order of the sub-instances; objectBehind() leads from the
// interface pointer back to the in-memory object, which knows its name.
std::vector<std::string> subNames(const VEKSmartPointer<IEOMInstanceInterface>& instance)
{
    std::vector<std::string> names;
    for (const auto& sub : instance->getSubInstances()) names.push_back(objectBehind(sub.get())->name());
    return names;
}

// GoogleTest makes a new fixture for each test, so answers, orders and counts changed on the model
// in one test do not reach the next.
class ModelTest : public test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        ModelBuilder b;
        InstanceNode& top = b.assembly("Top");
        InstanceNode& hub = b.assembly("Hub", &top);
        // Bolt lies two levels down (Top, Hub, Bolt) and gets a single representation, so a query
        // for another one has to be denied.
        b.part("Bolt", &hub, {concentratedRepresentation});
        InstanceNode& nut = b.part("Nut");
        b.entity("Note");
        // Top owns the mapping, Nut is its key, and the null is a deliberate empty element that
        // has to survive as the second mapped instance.
        b.entry(b.mapping(top), &nut, {&hub, nullptr});
        // build() hands over a unique_ptr, which adopt() takes; model_ is a plain pointer that
        // owns nothing.
        model_ = &adopt(b.build());
    }

    Model* model_ = nullptr;
};

TEST_F(ModelTest, TheTreeTheListAndTheParentsAreAsBuilt)
{
    // Hub and Bolt are missing here because they hang below Top, while the list holds what lies
    // directly under the root.
    EXPECT_EQ(listedNames(*model_), (std::vector<std::string>{"Top", "Nut", "Note"}));

    const auto top = counted<IEOMInstanceInterface>(&model_->instance("Top"));
    const auto hub = counted<IEOMInstanceInterface>(&model_->instance("Hub"));
    EXPECT_EQ(subNames(top), (std::vector<std::string>{"Hub"}));
    EXPECT_EQ(subNames(hub), (std::vector<std::string>{"Bolt"}));
    EXPECT_TRUE(subNames(counted<IEOMInstanceInterface>(&model_->instance("Nut"))).empty());

    // Hub -> Top (an assembly, not the root) -> the root assembly.
    VEKSmartPointer<IEntityInterface> entity(hub);
    VEKSmartPointer<IEOMAssemblyInterface> parent;
    parent.assign(entity->getParent(), false);
    ASSERT_TRUE(parent);
    EXPECT_FALSE(parent->isRootAssembly());
    // The same handle moves up one level to Top, and the reference checks further down rely on it
    // still pointing there.
    entity = VEKSmartPointer<IEntityInterface>(top);
    parent.assign(entity->getParent(), false);
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->isRootAssembly());
    EXPECT_FALSE(VEKSmartPointer<IEntityInterface>(parent)->getParent());

    const EntityReference reference = entity->getEntityReference();
    // The instance has several interfaces as bases, whose addresses may differ, so both sides are
    // compared as IEntityInterface pointers.
    EXPECT_EQ(reference.handle.heldObject(), static_cast<IEntityInterface*>(&model_->instance("Top")));
    EXPECT_EQ(reference.partA, model_->instance("Top").identity().id);
    EXPECT_EQ(reference.partB, 0);
    EXPECT_EQ(reference.partC, 0);
    EXPECT_EQ(entityName(reference), "Top");
}

TEST_F(ModelTest, PartsAnswerTheirRepresentationsExactly)
{
    const auto bolt = counted<IEOMInstanceInterface>(&model_->instance("Bolt"));
    const auto object = bolt->getObject();
    EXPECT_TRUE(object->getClassName() == unicode("Part::Part"));
    VEKSmartPointer<IEntityInterface> entity;
    entity.assign(object, false);
    ASSERT_TRUE(entity);
    const VEKSmartPointer<IEOMPartInterface> part(entity);
    EXPECT_TRUE(part->hasRepresentation(unicode(concentratedRepresentation)));
    EXPECT_FALSE(part->hasRepresentation(unicode(computationalRepresentation)));
    // The trailing blank must prevent a match: representation names are compared whole, without
    // trimming.
    EXPECT_FALSE(part->hasRepresentation(unicode("Part::ConcentratedPartRep ")));
    // All three questions above are recorded, including the two answered with false.
    EXPECT_EQ(model_->objectOf("Bolt").representationQueries().size(), 3u);

    // The object of an assembly is no part; an instance without object has none.
    const auto hubObject = counted<IEOMInstanceInterface>(&model_->instance("Hub"))->getObject();
    EXPECT_TRUE(hubObject->getClassName() == unicode(assemblyClassName));
    EXPECT_EQ(model_->objectOf("Hub").queryStatus<IEOMPartInterface>(), 1);
}

TEST_F(ModelTest, MappingsAreAnsweredPerInstanceWithTheirEmptyElements)
{
    const VEKSmartPointer<IEOMModelInterface> eom(model_->objectFactory().getEOMObject({}));
    const auto mappings = eom->getModelMappings(counted<IEOMInstanceInterface>(&model_->instance("Top")));
    ASSERT_EQ(mappings.size(), 1u);
    EXPECT_TRUE(mappings[0]->firstMappingCondition());
    const auto entries = mappings[0]->getMappingEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(objectBehind(entries[0]->getKeyInstance().get())->name(), "Nut");
    const auto mapped = entries[0]->getMappedInstances();
    ASSERT_EQ(mapped.size(), 2u);
    EXPECT_EQ(objectBehind(mapped[0].get())->name(), "Hub");
    // The empty element keeps its place, so the list still has two entries and a caller must check
    // for null before using one.
    EXPECT_FALSE(mapped[1]);
    // Nut is the key inside Top's mapping but owns none itself; mappings are found by their owner,
    // not by their key.
    EXPECT_TRUE(eom->getModelMappings(counted<IEOMInstanceInterface>(&model_->instance("Nut"))).empty());
}

TEST_F(ModelTest, TheInstalledServicesLeadToTheCurrentModelAndCanBeCut)
{
    // Follows the cache to the framework, the session and the model, and returns null at the first
    // missing link. The session's status is checked but getModel()'s is ignored, which is why a
    // failing status gives different outcomes below.
    const auto currentModel = [] {
        VEKSmartPointer<IModelInterface> model;
        if (!Cache::frameworkAccess_) return model;
        const auto framework = Cache::frameworkAccess_->getPersistenceFramework();
        if (!framework) return model;
        VEKSmartPointer<IPersistenceSessionInterface> session;
        if (framework->getCurrentSession(session).isOk() && session) session->getModel(model);
        return model;
    };
    {
        ServiceInstaller services(*model_, ServiceSet::all().without(Service::AdapterManager));
        EXPECT_FALSE(Cache::adapterManager_);
        EXPECT_EQ(currentModel().get(), static_cast<IModelInterface*>(&model_->persistenceModel()));
        // The lambda's own handles are gone by now, so the one remaining reference is the
        // installed cache entry.
        EXPECT_EQ(model_->frameworkAccess().count(), 1);

        model_->session().setModelAnswer(1, true); // failure that still fills
        EXPECT_TRUE(currentModel());
        model_->persistenceFramework().setSessionAnswer(1, true);
        EXPECT_FALSE(currentModel());
        // The session answers normally again, so the next null result can come from the missing
        // framework alone.
        model_->persistenceFramework().setSessionAnswer(0, true);
        model_->frameworkAccess().setPersistenceFramework(nullptr);
        EXPECT_FALSE(currentModel());
        services.remove(Service::FrameworkAccess);
        EXPECT_FALSE(Cache::frameworkAccess_);
    }
    // Leaving the scope destroyed the installer, which empties the cache and gives back its
    // references, so the event manager's count returns to 0.
    EXPECT_FALSE(Cache::eventManager_);
    EXPECT_EQ(model_->eventManager().count(), 0);
}

TEST_F(ModelTest, SelectionListsAppendCopiesAndCanLackTheConstInterface)
{
    SelectionManager& selection = model_->selectionManager();
    auto first = selection.createEntityReferenceList();
    auto second = selection.createEntityReferenceList();
    first->addEntityReference(counted<IEntityInterface>(&model_->instance("Nut"))->getEntityReference());
    first->addEntityReference(counted<IEntityInterface>(&model_->entity("Note"))->getEntityReference());
    second->addEntityReferences(VEKSmartPointer<IEntityReferenceConstListInterface>(first), {});
    // Appending the same list again does not merge duplicates: two elements twice make four.
    second->addEntityReferences(VEKSmartPointer<IEntityReferenceConstListInterface>(first), {});
    EXPECT_EQ(selection.lists()[1]->names(), (std::vector<std::string>{"Nut", "Note", "Nut", "Note"}));
    EXPECT_EQ(VEKSmartPointer<IEntityReferenceConstListInterface>(second)->getCount(), 4);
    // One reference comes from the first list and two from the copies in the second; the
    // temporaries used for adding are already released.
    EXPECT_EQ(model_->instance("Nut").count(), 3);
    second = decltype(second)(); // dispose drops the copies
    EXPECT_EQ(model_->instance("Nut").count(), 1);
    EXPECT_TRUE(selection.lists()[1]->names().empty());

    selection.setListsAnswerConstInterface(false);
    const auto bare = selection.createEntityReferenceList();
    // Braces are needed here: with parentheses the statement would declare a new variable named
    // bare instead of casting the existing one.
    EXPECT_THROW(VEKSmartPointer<IEntityReferenceConstListInterface>{bare}, VEK::VEKSystemException_22);
    selection.setYieldsList(false);
    EXPECT_FALSE(selection.createEntityReferenceList());
    // The first, second and bare lists count; the refused request does not.
    EXPECT_EQ(selection.listsCreated(), 3u);
}

TEST_F(ModelTest, TheAdapterManagerOrdersByItsConfiguredOrder)
{
    AdapterManager& adapter = model_->adapterManager();
    adapter.recordArguments(true);
    EntityReference low, high;
    low.partA = 1;
    high.partA = 1;
    high.partB = 2;
    EXPECT_TRUE(adapter.isEntityReferenceLess(low, high));
    EXPECT_FALSE(adapter.isEntityReferenceLess(high, low));
    // An element is not less than itself, as a strict ordering demands.
    EXPECT_FALSE(adapter.isEntityReferenceLess(low, low));
    adapter.setOrder(ReferenceOrder::Descending);
    EXPECT_TRUE(adapter.isEntityReferenceLess(high, low));
    adapter.setOrder([](const EntityReference& a, const EntityReference& b) { return a.partB > b.partB; });
    EXPECT_TRUE(adapter.isEntityReferenceLess(high, low));
    // Three ascending calls, one descending and one with the custom order: changing the order does
    // not reset the count.
    EXPECT_EQ(adapter.comparisons(), 5);
    ASSERT_EQ(adapter.arguments().size(), 5u);
    // Index 1 is the second call, (high, low), so its first argument carries partB 2.
    EXPECT_EQ(adapter.arguments()[1].first.partB, 2);
}

TEST_F(ModelTest, TheGeneratorBuildsTheRequestedShape)
{
    ModelShape shape;
    shape.instances = 5;
    shape.depth = 3;
    shape.mappingsPerInstance = 2;
    shape.entriesPerMapping = 3;
    Model& generated = adopt(generateModel(shape));
    EXPECT_EQ(listedNames(generated).size(), 5u);
    auto level = counted<IEOMInstanceInterface>(&generated.instance("I2"));
    // Each of the three steps must find exactly one child; after them the level holds the part
    // itself.
    for (int d = 0; d < 3; ++d) {
        auto subs = level->getSubInstances();
        ASSERT_EQ(subs.size(), 1u);
        level = subs[0];
    }
    EXPECT_EQ(subNames(level), (std::vector<std::string>{"I2.P"}));
    const VEKSmartPointer<IEOMModelInterface> eom(generated.objectFactory().getEOMObject({}));
    const auto mappings = eom->getModelMappings(counted<IEOMInstanceInterface>(&generated.instance("I4")));
    ASSERT_EQ(mappings.size(), 2u);
    const auto entries = mappings[1]->getMappingEntries();
    ASSERT_EQ(entries.size(), 3u);
    // The sum is 7, and the remainder 2 wraps the key back onto one of the five instances.
    EXPECT_EQ(objectBehind(entries[2]->getKeyInstance().get())->name(), "I2"); // (4 + 1 + 2) % 5
    // Each name whole, also one composed after a longer one in the same buffer.
    for (const char* name : {"I2.A1", "I2.A3.object", "I2.P.object", "I4.mapping2", "I4.mapping2.entry3"}) {
        EXPECT_NE(generated.find(name), nullptr) << name;
    }
}

} // namespace
} // namespace bpu::app
