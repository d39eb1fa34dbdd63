#pragma once
// What the word tracer needs from the game it traces for. The play scene's controller implements it; tests
// use a fake.

#include <string_view>

class CCanvasGridUI;

class IWordTracerHost {
public:
    virtual ~IWordTracerHost() = default;
    // Words can be traced (the game runs, with or without a time limit).
    virtual bool IsPlayable() const = 0;
    virtual int MinimumWordLength() const = 0;
    // Shows the word being traced.
    virtual void OnUpdateInputWord(std::string_view w) = 0;
    // Submits a traced word; true when it is accepted.
    virtual bool OnValidateInputWord(std::string_view w) = 0;
    // The play grid the finger moves over.
    virtual CCanvasGridUI* GridCanvasUI() const = 0;
};
