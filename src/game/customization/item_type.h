// ItemType: the wardrobe slot of an item, per gender. Within the accessory
// group items of the same type exclude each other; different types combine.
#pragma once

namespace game {

enum class ItemType : int {
  None = 0,
  Female_OutfitTop = 1,
  Female_OutfitBottom = 2,
  Female_Shoes = 3,
  Female_Hair = 4,
  Female_Accessories_Hats = 5,
  Female_Accessories_Glasses = 6,
  Female_Accessories_Watches = 7,
  Female_Accessories_1 = 8,
  Female_Accessories_2 = 9,
  Female_Accessories_3 = 10,
  Female_Accessories_4 = 11,
  Female_Accessories_5 = 12,
  Male_Hair = 13,
  Male_OutfitTop = 14,
  Male_OutfitBottom = 15,
  Male_Shoes = 16,
  Male_Accessories_Hats = 17,
  Male_Accessories_FaceMasks = 18,
  Male_Accessories_Glasses = 19,
  Male_Accessories_Watches = 20,
  Male_Accessories_1 = 21,
  Male_Accessories_2 = 22,
  Male_Accessories_3 = 23,
  Male_Accessories_4 = 24,
  Male_Accessories_5 = 25,
};

}  // namespace game
