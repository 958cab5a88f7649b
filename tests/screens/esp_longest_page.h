// The longest page the ESP Test's analysis can write: 43 entries. Twenty hits
// with the "lucky" remark, all three law-of-averages remarks (strictly
// alternating guesses) and a checked prediction with its three-paragraph
// explanation.
#pragma once

#include "screens/report_page.h"

namespace quillomat::testing {

inline void WriteLongestESPPage() {
  const String cr = "\r";
  WritePage({
      {"In 20 tries, you got 20 right and 0 wrong. The binomial distribution tells"},
      {"us that if you had a 0.5 probability of guessing correctly, the probability"},
      {"that you would get 20 of 20 guesses correct is 0.0000010.  I'm astounded!"},
      {cr + "Of course, even if nobody has ESP, some will get lucky; in fact, 1 of 20", 25},
      {"tries, on average, will give a p value less than or equal to 0.05.  If you"},
      {"think you have ESP, try this test again.  I bet you don't do as well."},
      {"LINE"},
      {"Your guesses seem to be influenced by the fallacious law of averages:", 25},
      {"the erroneous belief that heads and tails must balance out in the long run"},
      {"and, therefore, that a head must soon be offset by a tail, and vice versa."},
      {"You chose exactly 10 heads and 10 tails. The binomial distribution tells us"},
      {"that in 20 flips of a fair coin, there is a 0.824 probability that the"},
      {"number of heads and tails will not be equal."},
      {cr + "Also, in 19 opportunities to repeat your guess (heads after heads or tails", 25},
      {"after tails), you made no repeat guesses!  We can use the binomial"},
      {"distribution to test the null hypothesis that you had a 0.5 probability of"},
      {"repeating a guess. The probability of no repeats is 0.0000019."},
      {cr + "Also, your longest streak of consecutive heads or tails was 1 heads in a", 25},
      {"row.  In 20 flips of a fair coin, there is, in fact, a 0.999998 probability"},
      {"that a longer streak will occur."},
      {"LINE"},
      {"I was right last game when I predicted that you would do worse this", 25},
      {"game.  You got 14 coin flips right last time and 20 right this time.  I"},
      {"didn't guess blindly.  Here's why I thought you would probably do worse."},
      {cr + "If I don't believe in ESP, I interpret success rates above or below 50%", 25},
      {"as luck, just as the frequency of heads in fair coin flips fluctuates around"},
      {"50%.  If I believe you have a 0.5 probability of making a correct prediction"},
      {"and see you call 8 of 10 flips correctly, I predict you will do worse in the"},
      {"future; if you call 2 of 10 correctly, I predict you will do better."},
      {cr + "This reasoning should not be confused with the fallacious law of averages:", 25},
      {"the erroneous belief that a recent episode of good or bad luck must be offset"},
      {"by the opposite kind of luck.  I do not predict that you will get only 2 of"},
      {"the next 10 right so as to make exactly 10 of 20; I predict worse because I"},
      {"believe your success probability is 0.5, not the 0.8 you happened to show."},
      {cr + "A more subtle regression-toward-the-mean argument applies if some", 25},
      {"people do have positive or negative ESP.  Suppose that success probabilities"},
      {"range from 0% to 100% and that a person chosen at random gets 8 of 10 right."},
      {"If more people have success probabilities below 80% than above it, that"},
      {"person is more likely to be one below 80% who was lucky than one above 80%"},
      {"who was unlucky.  The observed 80% therefore tends to overstate the success"},
      {"probability of the person who achieved it, and so we expect that person's"},
      {"future success rate to be somewhat lower than 80%, though still probably"},
      {"above 50%, which is the regression toward the mean of this argument."},
  });
}

}  // namespace quillomat::testing
