#pragma once
// MarkerScope: shows the dress-up markers of the current model for as long as
// it lives, and hides them when it goes, on every path out of the scope.
//
//   {
//       markers::MarkerScope shown(utilities);   // markers on
//       ...                                      // work with them shown
//   }                                            // markers off
//
// A failure while showing leaves nothing to hide: the constructor lets it pass
// and no object is made. Hiding in the destructor swallows a framework
// failure, which a destructor may not throw.
#include "Utilities/Utilities.h"

namespace markers {

class MarkerScope {
public:
    explicit MarkerScope(zel::quill::plugin::baseplugin::Utilities& utilities);
    ~MarkerScope();
    MarkerScope(const MarkerScope&) = delete;
    MarkerScope& operator=(const MarkerScope&) = delete;

private:
    zel::quill::plugin::baseplugin::Utilities& utilities_;
};

} // namespace markers
