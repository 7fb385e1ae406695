#pragma once

#include <string>

#include "network/thin_client/IGameDataSource.h"

namespace thin_client {

/// The texts that the operator's platform wants to find in a login and in a join.
class IProviderData {
public:
    virtual std::string getLoginProviderData() const = 0;
    virtual std::string getJoinProviderData() const = 0;
    virtual ~IProviderData() = default;
};

/// What all platforms get from an anonymous player.
class GameProviderData : public IProviderData {
public:
    /// Without a data source every text is empty.
    explicit GameProviderData(const IGameDataSource* source) : source_(source) {}

    std::string getAnonymLoginProviderData() const { return source_ ? source_->getCurrencyCode() : ""; }
    std::string getAnonymJoinProviderData() const { return ""; }

protected:
    /// Null for an anonymous player.
    const IGameDataSource* knownPlayer() const {
        return source_ && !source_->getAnounimousMode() ? source_ : nullptr;
    }

private:
    const IGameDataSource* source_;
};

/// The platform of the slider games, which takes fields joined by "&&&".
class ZAVOProviderData : public GameProviderData {
public:
    using GameProviderData::GameProviderData;

    std::string getLoginProviderData() const override;
    std::string getJoinProviderData() const override;
};

/// A platform that is told no more of a known player than of an anonymous one.
class OrvexProviderData : public GameProviderData {
public:
    using GameProviderData::GameProviderData;

    std::string getLoginProviderData() const override { return getAnonymLoginProviderData(); }
    std::string getJoinProviderData() const override { return getAnonymJoinProviderData(); }
};

}  // namespace thin_client
