// Gives an engine the settings and the network that server calls need, with the test at the other end.
//
//     FakeNetwork& network = InstallFakeServer(engine);
//     network.Serve("/public/now", 200, Envelope(kStartTime));
#pragma once

#include "engine/core/Engine.h"
#include "game/foundation/Common.h"
#include "game/foundation/ResData.h"
#include "support/engine/FakeNetwork.h"

namespace kelmora {

inline FakeNetwork& InstallFakeServer(Engine& engine) {
    engine.Install<Common>().UseServer("http://server.test");
    return engine.Install<Network, FakeNetwork>();
}

template <class T>
std::string Envelope(T data) {
    return ToJson(ResData<T>{.data = std::move(data)});
}

}  // namespace kelmora
