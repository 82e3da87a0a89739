// The coach's words: the explanation the strategy engine wrote for South, turned into what the
// coach says, and that turned into a quotation in the coach's own voice.
#pragma once

#include <string>
#include <string_view>

#include "cards/card.h"

// On a hold hand nothing is passed, so the coach only confirms.
std::string HoldHintText(std::string_view coach);
// "Wes would first dump the deadly QS, ..." from the pass explanation. An explanation that says
// nothing still names the cards passed.
std::string PassHintText(std::string_view coach, std::string_view explanation, std::string_view cards);
// "Wes suggests you play the 2C, as required." from the play explanation. The card is named
// even when the explanation does not; when South leads, every "play" reads "lead".
std::string PlayHintText(std::string_view coach, std::string_view explanation, Card card, bool leading);
// The hint as the coach speaking: "Wes suggests" -> "\"I suggest", the coach's name near the
// start -> "\"I", and a closing quotation mark. Empty when there is nothing worth showing.
std::string HintQuotation(std::string_view text, std::string_view coach);
