#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace Jov {

// Drops a lightning bolt near itself now and then: the first a few seconds after it starts, then at random
// gaps.
class AddLightning : public engine::Component {
public:
    static constexpr float kFirstGap = 5;
    static constexpr float kShortestGap = 2;
    static constexpr float kLongestGap = 15;
    // The bolt starts this high over the spawner, within this much of it across.
    static constexpr float kBoltHeight = 230;
    static constexpr float kScatter = 50;

    engine::Ref<engine::GameObject> lightningObj;
    float timer = 0;
    float timeUntilLightning = kFirstGap;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, lightningObj, timer, timeUntilLightning);
};

// One bolt: a jagged line from its object down to the ground, made by splitting each segment at a displaced
// midpoint generation after generation, with thinner branches forking off; it is gone half a second later.
class Lightning : public engine::Component {
public:
    struct Segment {
        Segment(engine::Vector3 start, engine::Vector3 end, bool isBranch) : start(start), end(end), isBranch(isBranch) {}
        engine::Vector3 start;
        engine::Vector3 end;
        bool isBranch;
    };

    static constexpr float kLength = 230;
    static constexpr double kLifetime = 0.5;
    static constexpr float kBranchLength = 0.6f;

    engine::Ref<engine::GameObject> lineRenderer;
    std::vector<Segment> lightningSegments;
    std::vector<engine::Ref<engine::GameObject>> lineRenderers;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    int generations = 4;
    float maximumOffset = 60;
    float splitProbability = 0.8f;
    float width = 0.8f;
    float smallWidth = 0.3f;

    // The bolt's segments from start to end, seen from `viewer`: each pass splits every segment at its midpoint
    // moved across the line of sight, and may fork a branch there.
    static std::vector<Segment> BuildBolt(engine::Vector3 start, engine::Vector3 end, engine::Vector3 viewer,
                                          int generations, float maximumOffset, float splitProbability);

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, lineRenderer, generations, maximumOffset, splitProbability, width, smallWidth);

private:
    void DrawSegments();
};

}  // namespace Jov
