#pragma once

class Transform;

// Pictures painted on the tutorial course's ground that teach without
// words: a finger dragging forward (hold and drag to run), and a finger
// lifted in front of a target (let go to throw). Each is a flat sign of
// about 4.6 units under `at`, its top towards the course's end (+z).
struct CourseSigns {
    static void Drag(Transform* at);
    static void Release(Transform* at);
};
