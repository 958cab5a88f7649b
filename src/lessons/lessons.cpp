/*
 * Calls each of the seven lesson groups' registration functions once, one after another, so that
 * every group binds its screens' routes and menu handlers.
 */
#include "lessons/lessons.h"

#include "lessons/chance/chance.h"
#include "lessons/describing/describing.h"
#include "lessons/games/games.h"
#include "lessons/guessing/guessing.h"
#include "lessons/reaction/reaction.h"
#include "lessons/sampling/sampling.h"
#include "lessons/technical/technical.h"

namespace quillomat {

void RegisterLessons() {
  RegisterDescribingLessons();
  RegisterSamplingLessons();
  RegisterChanceLessons();
  RegisterGameLessons();
  RegisterGuessingLessons();
  RegisterReactionLessons();
  RegisterTechnicalLessons();
}

}  // namespace quillomat
