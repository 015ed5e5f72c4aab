// Topology kind names; read-only aliases of their literals.
#include "vocabulary/TopologyKinds.h"

namespace zel::quill::vocabulary {

const icu::UnicodeString assemblyTopologyKind(true, u"ASSEMBLY", -1);
const icu::UnicodeString partTopologyKind(true, u"PART", -1);
const icu::UnicodeString instanceTopologyKind(true, u"INSTANCE", -1);
const icu::UnicodeString assemblyInstanceTopologyKind(true, u"ASSEMBLYINSTANCE", -1);
const icu::UnicodeString partInstanceTopologyKind(true, u"PARTINSTANCE", -1);
const icu::UnicodeString bodyTopologyKind(true, u"BODY", -1);
const icu::UnicodeString solidBodyTopologyKind(true, u"SOLIDBODY", -1);
const icu::UnicodeString sheetBodyTopologyKind(true, u"SHEETBODY", -1);
const icu::UnicodeString wireBodyTopologyKind(true, u"WIREBODY", -1);
const icu::UnicodeString faceTopologyKind(true, u"FACE", -1);
const icu::UnicodeString edgeTopologyKind(true, u"EDGE", -1);
const icu::UnicodeString vertexTopologyKind(true, u"VERTEX", -1);
const icu::UnicodeString previewTopologyKind(true, u"PREVIEW", -1);
const icu::UnicodeString sketchEdgeTopologyKind(true, u"SKETCHEDGE", -1);
const icu::UnicodeString sketchVertTopologyKind(true, u"SKETCHVERT", -1);
const icu::UnicodeString suppressTopologyKind(true, u"SUPPRESS", -1);
const icu::UnicodeString edgeUnknowTopologyKind(true, u"EDGEUNKNOW", -1);
const icu::UnicodeString edgeWireframeTopologyKind(true, u"EDGEWIREFRAME", -1);
const icu::UnicodeString edgeLaminarTopologyKind(true, u"EDGELAMINAR", -1);
const icu::UnicodeString edgeNormalTopologyKind(true, u"EDGENORMAL", -1);
const icu::UnicodeString edgeGeneralTopologyKind(true, u"EDGEGENERAL", -1);
const icu::UnicodeString edgeSuppressTopologyKind(true, u"EDGESUPPRESS", -1);
const icu::UnicodeString virtualVertexTopologyKind(true, u"VIRTUALVERTEX", -1);
const icu::UnicodeString vertexSuppressTopologyKind(true, u"VERTEXSUPPRESS", -1);
const icu::UnicodeString generalBodyTopologyKind(true, u"GENERALBODY", -1);
const icu::UnicodeString acornBodyTopologyKind(true, u"ACORNBODY", -1);
const icu::UnicodeString featureTopologyKind(true, u"FEATURE", -1);
const icu::UnicodeString featureGroupTopologyKind(true, u"FEATUREGROUP", -1);
const icu::UnicodeString sketchTopologyKind(true, u"SKETCH", -1);
const icu::UnicodeString sketchRootTopologyKind(true, u"SKETCHROOT", -1);
const icu::UnicodeString associatedEdgeTopologyKind(true, u"ASSOCIATEDEDGE", -1);
const icu::UnicodeString associatedVertexTopologyKind(true, u"ASSOCIATEDVERTEX", -1);
const icu::UnicodeString associatedSeedPointTopologyKind(true, u"ASSOCIATEDSEEDPOINT", -1);
const icu::UnicodeString basicSeedPointTopologyKind(true, u"BASICSEEDPOINT", -1);

} // namespace zel::quill::vocabulary
