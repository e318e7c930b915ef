#pragma once
// Whether the face maker has unsaved work to ask about: a face with a file
// that still equals what was last saved or loaded needs nothing; so does a
// new face left as it was, except an untouched random face, which counts
// as work for every action but another random face.

struct FaceSaveState {
    bool hasFileName;
    bool equalsSaved;   // the face equals the record last loaded, saved or started
    bool equalsRandom;  // the face equals the last random face
};

// `ask` is true for the question before random, new, load and close, false
// for the save button; `action` is the button that asked (1000 random).
bool FaceNeedsSaving(bool ask, int action, const FaceSaveState& state);
