#pragma once
// The in-memory application: reference-counted framework objects, an object
// model with a builder, and the five services, for tests, the host program
// and the benchmarks.
//
//   using namespace bpu::app;
//   ModelBuilder b;
//   InstanceNode& wheel = b.assembly("Wheel");                   // top-level, listed
//   InstanceNode& hub = b.assembly("Hub", &wheel);               // nested assembly
//   b.part("Bolt", &hub, {concentratedRepresentation});          // qualifies Wheel
//   InstanceNode& rim = b.part("Rim", &wheel);                   // a part, no representation
//   b.entity("Label");                                            // listed, not an instance
//   b.entry(b.mapping(wheel), &rim, {&hub, &rim});               // key Rim -> Hub, Rim
//   std::unique_ptr<Model> model = b.build();
//
//   model->objectOf("Rim").withhold<zel::quill::appfw::IEntityInterface>(); // narrow a cast
//   model->eventManager().failRaise(1);                          // first raise answers failure
//   faults().throwOnCall("IEOMInstanceInterface.getObject", 2);  // second getObject raises
//
//   {
//       ServiceInstaller services(*model);                        // fills ServiceCacheBasePlugin
//       auto utilities = BasePluginComponent::makeUtilities();   // platform/component
//       utilities->showDressUpVisibilityControlMarker(true);
//   }                                                             // cache emptied again
//   for (const RecordedEvent& e : model->eventManager().events())
//       e.domainId, e.property("DressupVisibilityControl"), e.entityNames;  // {"Rim"}, ...
//
//   model.reset();                              // frees every object
//   ledger().balanced();  ledger().report();    // no leak, no over-release, disposes paired
//
// A test fixture does the last two lines after every test (and empties the
// cache, drops the models' counted state, resets the injector): the kit's
// test support ships it, testing/ReferenceBalanceTest.h (target TestSupport,
// with the fault-injection driver testing/InjectionLoop.h and the check
// testing/FrameworkThrow.h); the example testing-module (examples/ in the
// sources, and in the installed documentation) uses all three.
#include "application/AdapterManager.h"
#include "application/Arena.h"
#include "application/CallJournal.h"
#include "application/CountedPointer.h"
#include "application/EntityList.h"
#include "application/EntityNode.h"
#include "application/EntityReferenceList.h"
#include "application/EomModel.h"
#include "application/EomObjectNode.h"
#include "application/EventManager.h"
#include "application/FaultInjector.h"
#include "application/FrameworkObject.h"
#include "application/InstanceNode.h"
#include "application/Model.h"
#include "application/ModelAssembly.h"
#include "application/ModelBuilder.h"
#include "application/ModelGenerator.h"
#include "application/ModelMapping.h"
#include "application/ObjectFactory.h"
#include "application/ObjectLedger.h"
#include "application/Operation.h"
#include "application/ProcessWide.h"
#include "application/Persistence.h"
#include "application/RecordedEvent.h"
#include "application/ReferenceRecord.h"
#include "application/SelectionManager.h"
#include "application/ServiceInstaller.h"
