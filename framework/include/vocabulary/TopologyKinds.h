/*
 * Declares the strings that name kinds of topology, from assemblies and parts through bodies,
 * faces and edges to sketches and seed points, so that modules share one spelling of each.
 * VocabularyTopologyKinds.cpp includes these declarations and makes the objects from the rows of
 * TopologyKinds.def. The list here is written out instead of being expanded from that table, so
 * adding or renaming a kind means changing both. The objects are built by run-time initialisers,
 * so a static initialiser in another unit cannot count on finding them ready.
 */
#pragma once
// Topology kind names, for the application's modules, in definition order.
// Each aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyTopologyKind; // "ASSEMBLY"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString partTopologyKind; // "PART"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString instanceTopologyKind; // "INSTANCE"
// Joins two other kinds without a separator: "ASSEMBLY" and "INSTANCE" both occur inside it, so a
// substring test cannot tell the three apart. Compare whole strings.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyInstanceTopologyKind; // "ASSEMBLYINSTANCE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString partInstanceTopologyKind; // "PARTINSTANCE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString bodyTopologyKind; // "BODY"
// Body kinds put the qualifier first, so "SOLIDBODY" ends with "BODY" but is not equal to it.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString solidBodyTopologyKind; // "SOLIDBODY"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString sheetBodyTopologyKind; // "SHEETBODY"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString wireBodyTopologyKind; // "WIREBODY"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString faceTopologyKind; // "FACE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeTopologyKind; // "EDGE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString vertexTopologyKind; // "VERTEX"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString previewTopologyKind; // "PREVIEW"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString sketchEdgeTopologyKind; // "SKETCHEDGE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString sketchVertTopologyKind; // "SKETCHVERT"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString suppressTopologyKind; // "SUPPRESS"
// From here the edge qualifier follows the word: "EDGELAMINAR" starts with "EDGE", whereas
// "SKETCHEDGE" ends with it.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeUnknowTopologyKind; // "EDGEUNKNOW"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeWireframeTopologyKind; // "EDGEWIREFRAME"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeLaminarTopologyKind; // "EDGELAMINAR"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeNormalTopologyKind; // "EDGENORMAL"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeGeneralTopologyKind; // "EDGEGENERAL"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString edgeSuppressTopologyKind; // "EDGESUPPRESS"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString virtualVertexTopologyKind; // "VIRTUALVERTEX"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString vertexSuppressTopologyKind; // "VERTEXSUPPRESS"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString generalBodyTopologyKind; // "GENERALBODY"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString acornBodyTopologyKind; // "ACORNBODY"
// "FEATURE" is also the start of "FEATUREGROUP", so a prefix test would match both.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString featureTopologyKind; // "FEATURE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString featureGroupTopologyKind; // "FEATUREGROUP"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString sketchTopologyKind; // "SKETCH"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString sketchRootTopologyKind; // "SKETCHROOT"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString associatedEdgeTopologyKind; // "ASSOCIATEDEDGE"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString associatedVertexTopologyKind; // "ASSOCIATEDVERTEX"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString associatedSeedPointTopologyKind; // "ASSOCIATEDSEEDPOINT"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString basicSeedPointTopologyKind; // "BASICSEEDPOINT"

} // namespace zel::quill::vocabulary
