#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "network/NetClient.h"

namespace hx::test {

/// Stands for the transport: what is sent is kept for the test to read, and what the test hands in arrives at the
/// next step.
class FakeLink final : public NetLink {
public:
    /// Puts a new one in place of the client's link.
    static FakeLink& install(int partners = 1) {
        auto link = std::make_unique<FakeLink>();
        link->partners = partners;
        FakeLink& installed = *link;
        NetClient::link = std::move(link);
        return installed;
    }

    void send(NetPackage package, bool reliable) override { sent.emplace_back(std::move(package), reliable); }
    std::optional<NetPackage> poll() override {
        if (inbox.empty()) return std::nullopt;
        std::optional<NetPackage> package = std::make_optional(std::move(inbox.front()));
        inbox.pop_front();
        return package;
    }
    int partnerCount() const override { return partners; }
    void update() override {
        for (NetPackage& package : arriving) inbox.push_back(std::move(package));
        arriving.clear();
    }
    void clearQueues() override { inbox.clear(), arriving.clear(), sent.clear(); }
    int partnerRestarts() const override { return restarts; }

    /// Arrives at the next step.
    void arrive(NetPackage package) { arriving.push_back(std::move(package)); }
    /// The types sent so far, in order; then forgets them.
    std::vector<NetPackageType> takeSentTypes() {
        std::vector<NetPackageType> types;
        for (const auto& [package, reliable] : sent) types.push_back(package.type);
        sent.clear();
        return types;
    }

    int partners = 1;
    int restarts = 0;
    std::vector<std::pair<NetPackage, bool>> sent;
    std::deque<NetPackage> inbox;
    std::deque<NetPackage> arriving;
};

}  // namespace hx::test
