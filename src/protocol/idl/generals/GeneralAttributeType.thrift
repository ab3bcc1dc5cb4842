// The attribute codes of UpdateGeneralAttributeResponse.attribute_id and of
// the keys of UpdateGeneralPropertyResponse.attributeMap. Codes 40 and 41 are
// not defined; 0 and every code above 44 are unknown.
namespace cpp com.varn.data.cache.general

enum GeneralAttributeType {
  power = 1
  magic = 2
  skill = 3
  maxHp = 4
  initiative = 5
  physicsAttack = 6
  physicsDefense = 7
  magicAttack = 8
  magicDefense = 9
  skillAttack = 10
  skillDefense = 11
  eviteRate = 12
  criticalHitRate = 13
  turnBackRate = 14
  name = 15
  level = 16
  category = 17
  exp = 18
  upgradeNeedExp = 19
  cell = 20
  star_lvl = 21
  attack_type = 22
  tacticsName = 23
  general_intro = 24
  category_intro = 25
  tactics_intro = 26
  recruit_price = 27
  prestige = 28
  category_id = 29
  general_fighting_capacity = 30
  hitRate = 31
  tenacityRate = 32
  destroyRate = 33
  powerPotential = 34
  magicPotential = 35
  skillPotential = 36
  exchangePrice = 37
  investitureName = 38
  exchangePrice2 = 39
  equipment_buff = 42
  chartlet_index = 43
  next_level_chartlet_index = 44
}
