#pragma once
// The plane of the open face maker dialog, null while it is closed. The
// dialog sets it when it opens and clears it when it goes: a face clicked
// there is being edited, and the figures shown there keep their life even
// in a room that hides its players.

class zebPlane;

void SetFaceMakerDialogPlane(zebPlane* plane);
zebPlane* GetFaceMakerDialogPlane();
