// The player's wish for calmer motion, as a phone's "reduce motion" switch: while it is on,
// nothing on screen travels, spins or bursts outwards, and only fades are left. The animation
// runtime obeys it by itself (FeedbackPlayer, ParticleSystem); a component that moves
// something by hand asks MoveProgress or SwayDistance. Rule: this is the one place the
// switch is read, so a new animation obeys it by going through these.
#pragma once

namespace engine {

bool CalmMotion();
/// Set by the game's comfort settings; takes effect with the next play, particle or frame.
void SetCalmMotion(bool calm);

/// Progress of a move driven by hand (0..1): `t`, or its end at once under calm motion.
float MoveProgress(float t);
/// How far a bob or sway driven by hand goes: `distance`, or nothing under calm motion.
float SwayDistance(float distance);

}  // namespace engine
