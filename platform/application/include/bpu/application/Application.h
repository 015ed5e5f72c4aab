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
//       auto utilities = BasePluginComponent::makeUtilities();   // component/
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
#include "bpu/application/AdapterManager.h"
#include "bpu/application/Arena.h"
#include "bpu/application/CallJournal.h"
#include "bpu/application/CountedPointer.h"
#include "bpu/application/EntityList.h"
#include "bpu/application/EntityNode.h"
#include "bpu/application/EntityReferenceList.h"
#include "bpu/application/EomModel.h"
#include "bpu/application/EomObjectNode.h"
#include "bpu/application/EventManager.h"
#include "bpu/application/FaultInjector.h"
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/Model.h"
#include "bpu/application/ModelAssembly.h"
#include "bpu/application/ModelBuilder.h"
#include "bpu/application/ModelGenerator.h"
#include "bpu/application/ModelMapping.h"
#include "bpu/application/ObjectFactory.h"
#include "bpu/application/ObjectLedger.h"
#include "bpu/application/Operation.h"
#include "bpu/application/ProcessWide.h"
#include "bpu/application/Persistence.h"
#include "bpu/application/RecordedEvent.h"
#include "bpu/application/ReferenceRecord.h"
#include "bpu/application/SelectionManager.h"
#include "bpu/application/Unicode.h"
#include "bpu/application/ServiceInstaller.h"
