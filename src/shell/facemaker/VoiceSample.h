#pragma once
// The line a figure says when the user tries a voice in the face maker or a
// face choice dialog.

class Character;

void SpeakVoiceSample(Character* figure);
