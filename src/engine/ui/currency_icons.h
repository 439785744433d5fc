// Currency icons: the window draws an Image whose sprite is kCashSprite as a
// gold coin and kGemSprite as a green gem, and draws the tokens kCashIcon and
// kGemIcon inside a label's text as the same icons at the text's size, so a
// balance, price or reward reads "[coin] 40". CashText and GemText build such
// labels.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kCashSprite = "icon:cash";
inline constexpr std::string_view kGemSprite = "icon:gems";
inline constexpr std::string_view kCashIcon = "{cash}";
inline constexpr std::string_view kGemIcon = "{gems}";

inline std::string CashText(long long amount) { return std::string(kCashIcon) + " " + std::to_string(amount); }
inline std::string GemText(long long amount) { return std::string(kGemIcon) + " " + std::to_string(amount); }

}  // namespace engine
