#pragma once
// interned(text): the one copy of `text` kept for the whole process, so that
// a million objects of the same class, or a million recorded questions about
// the same representation, hold a pointer each instead of a string each.
//
//   const icu::UnicodeString* part = interned(unicode(partClassName));
//   assert(part == interned(unicode(partClassName)));   // same text, same copy
//
// The copies are never freed (the distinct texts of a process are few), so a
// pointer stays valid to the end. Safe to call from any thread.
#include <unicode/unistr.h>

namespace bpu::app {

const icu::UnicodeString* interned(const icu::UnicodeString& text);

} // namespace bpu::app
