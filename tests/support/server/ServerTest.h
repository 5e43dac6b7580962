#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "tests/support/server/TestClient.h"
#include "tests/support/server/TestServer.h"

/// A server, and a client that is signed in to a prepared account.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(const std::string& kind = "beginner") : m_Account(m_Server.Prepare(kind)) {
        m_Client.SignIn(m_Account);
    }

    /// Another player on the same server.
    TestClient SignIn(const std::string& kind) {
        TestClient client(m_Server.Url());
        client.SignIn(m_Server.Prepare(kind));
        return client;
    }

    CPlayerInfoInfoResultData State() { return m_Server.StateOf(m_Account.m_nSerial); }
    void Edit(const std::function<void(server::Player&)>& work) { m_Server.Edit(m_Account.m_nSerial, work); }

    /// Holds the game's turn, for three seconds at most, while `ask` runs, and tells whether `ask` was done before the
    /// turn was given up: whether what it asked for is answered without waiting for the game.
    bool DoneWhileTheGameIsBusy(const std::function<void()>& ask) {
        std::atomic<bool> busy = false;
        std::atomic<bool> done = false;
        bool doneWhileBusy = false;
        std::thread game([&] {
            m_Server.Run([&](server::World&) {
                busy = true;
                for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                     !done && std::chrono::steady_clock::now() < giveUp;) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                doneWhileBusy = done;
            });
        });
        while (!busy) std::this_thread::yield();
        ask();
        done = true;
        game.join();
        return doneWhileBusy;
    }

    /// The whole state as text, to show that nothing has changed.
    std::string Snapshot() { return Json::Write(State()); }

    int64_t Balance(server::GoodsCode code) {
        int64_t balance = 0;
        Edit([&](server::Player& player) { balance = player.Goods().Balance(code); });
        return balance;
    }

    void SetBalance(server::GoodsCode code, int64_t balance) {
        Edit([&](server::Player& player) {
            player.Goods().Charge(code, player.Goods().Balance(code));
            player.Goods().Give(code, balance);
        });
    }

    /// The serials of the player's first heroes, as a request lists them.
    std::string HeroList(int count) {
        const auto heroes = State().HERO_INFO;
        std::string list;
        for (int index = 0; index < count; ++index) list += (index == 0 ? "" : ",") + heroes[index]->hr_sid.Str();
        return list;
    }

    TestServer m_Server;
    TestClient m_Client{m_Server.Url()};
    TestAccount m_Account;
};
