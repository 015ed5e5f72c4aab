#pragma once
// Why each entity of the assembly's list does or does not get markers, read
// from the calls the library made while switching them on and the answers it
// got (the in-memory application's call journal), not decided again here.
//
//   MarkerRun run = runMarkers(model, services, utilities, fault, /*recordCalls*/ true);
//   for (const EntityExplanation& entity : explain(run.onCalls)) ...
//
// For each entity delivered: whether it qualifies, and why: the path down to
// the part found and the representation it has, or what ended the search (not
// an object-model instance, a leaf whose object is not an assembly, no root
// assembly above it, no part with a dress-up representation below, a part
// entity lacking the part interface). For a qualifying instance, each of its
// mappings and their entries: accepted or skipped, and by which condition.
#include "bpu/application/CallJournal.h"

#include <functional>
#include <string>
#include <vector>

namespace bpu::demo {

struct EntityExplanation {
    std::string entity; // the name of the entity delivered ("" for an empty element)
    bool qualifies = false;
    std::string why;                   // one line
    std::vector<std::string> mappings; // a line per mapping and per entry, entries indented by two blanks
};

// `calls` is the journal of one call that switched the markers on.
std::vector<EntityExplanation> explain(const std::vector<app::JournalEntry>& calls);
// The same, each entity handed to `take` as soon as it is explained, so that
// one explanation is held at a time (a list of millions of entities would
// otherwise hold millions of lines before the first is printed).
void explainEach(const std::vector<app::JournalEntry>& calls,
                 const std::function<void(const EntityExplanation&)>& take);

} // namespace bpu::demo
