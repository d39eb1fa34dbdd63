#pragma once
// Who a found-words list tells when one of its words is tapped: the play scene's controller or the
// dictionary page. Both show that word's definition.

#include <string_view>

class IWordListOwner {
public:
    virtual ~IWordListOwner() = default;
    virtual void OnShowDefinition(std::string_view word) = 0;
};
