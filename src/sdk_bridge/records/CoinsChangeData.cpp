/*
 * Decodes a pushed coin change and lists the fields of the reward records. FromJson parses the
 * envelope and hands each of its two parts to ReadPart, which decodes it through the field table
 * that the part's Describe fills. Either part may be missing, but one that is present and
 * malformed discards the whole envelope.
 */
#include "sdk_bridge/records/CoinsChangeData.h"

#include "engine/core/Json.h"
#include "engine/reflect/Records.h"

namespace DaxNative::Ads {

namespace {

// True means that nothing is wrong, not that a part was found: an absent or null key leaves `part`
// empty. The record is created before it is read, so after a failure `part` may hold a half-filled
// one, and the caller must drop it.
template <class Record>
bool ReadPart(const engine::Json& envelope, const char* key, std::optional<Record>& part) {
  const auto found = envelope.find(key);
  if (found == envelope.end() || found->is_null()) return true;
  return engine::ReadValue(engine::CodecOf<Record>(), &part.emplace(), *found);
}

}  // namespace

std::optional<CoinChangeBaseData> CoinChangeBaseData::FromJson(std::string_view text) {
  const auto json = engine::ParseJson(text);
  CoinChangeBaseData envelope;
  // The order matters: the parse result is tested before it is dereferenced, and a bad red part
  // stops the chain before the coins part. The text {} passes and gives an envelope with both
  // parts empty.
  const bool isRead = json && json->is_object() && ReadPart(*json, "redReward", envelope.redReward) &&
                      ReadPart(*json, "coinsReward", envelope.coinsReward);
  return isRead ? std::optional(std::move(envelope)) : std::nullopt;
}

void CoinsChangeData::Describe(engine::Fields<CoinsChangeData>& fields) {
  fields.Add("actionType", &CoinsChangeData::actionType)
      .Add("number", &CoinsChangeData::number)
      .Add("amount", &CoinsChangeData::amount)
      .Add("impReward", &CoinsChangeData::impReward)
      .Add("clickReward", &CoinsChangeData::clickReward)
      .Add("isMulti", &CoinsChangeData::isMulti)
      .Add("installReward", &CoinsChangeData::installReward)
      .Add("totalNumber", &CoinsChangeData::totalNumber)
      .Add("totalAmount", &CoinsChangeData::totalAmount)
      .Add("tomorrow", &CoinsChangeData::tomorrow)
      .Add("tomorrowTotal", &CoinsChangeData::tomorrowTotal)
      .Add("tips", &CoinsChangeData::tips);
}

// `isRefusal` depends on two of these fields: a number of 0 with a tip is a refusal, a number of 5
// with the same tip is not.
void CoinChangeFalseData::Describe(engine::Fields<CoinChangeFalseData>& fields) {
  fields.Add("amount", &CoinChangeFalseData::amount)
      .Add("totalAmount", &CoinChangeFalseData::totalAmount)
      .Add("number", &CoinChangeFalseData::number)
      .Add("totalNumber", &CoinChangeFalseData::totalNumber)
      .Add("tips", &CoinChangeFalseData::tips);
}

void RewardRateConfig::Describe(engine::Fields<RewardRateConfig>& fields) {
  fields.Add("coins", &RewardRateConfig::coins)
      .Add("red", &RewardRateConfig::red)
      .Add("hybrid", &RewardRateConfig::hybrid);
}

void RewardRecordData::Describe(engine::Fields<RewardRecordData>& fields) {
  fields.Add("actionType", &RewardRecordData::actionType)
      .Add("totalReward", &RewardRecordData::totalReward)
      .Add("impReward", &RewardRecordData::impReward)
      .Add("clickReward", &RewardRecordData::clickReward);
}

}  // namespace DaxNative::Ads
