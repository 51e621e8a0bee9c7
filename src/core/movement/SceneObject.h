#pragma once

// One object standing on the ground of the movement scene, drawn as an upright
// card that always faces the camera. Lengths in metres; x right, y forward.
struct SceneObject {
    enum class Kind { person, tree, pillar, plant, wall };

    int id = 0;
    Kind kind = Kind::person;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool facingAway = false;
    bool isSubject = false;

    bool operator==(const SceneObject &) const = default;
};
