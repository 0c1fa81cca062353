/*
 * Gives the networked components below an object keys that peers can each compute from type and
 * place in the hierarchy, then routes calls and synced fields by those keys. Enrolment fills both
 * member tables, which lookups, hooks and field blocks work from; `find` first has the session
 * enrol newcomers, so a mere lookup can add members. Separately, a ledger for each peer holds the
 * owner it knows of while news of later ones is on its way.
 */
#include "engine/net/identity.h"

#include "engine/core/clock.h"
#include "engine/net/session_state.h"
#include "engine/scene/events.h"

namespace engine::net {

std::vector<Behaviour*> Identity::enrol() {
  std::vector<Behaviour*> enrolled;
  enrol_below(object(), hash_name(""), enrolled);
  return enrolled;
}

void Identity::enrol_below(Object& node, Key path, std::vector<Behaviour*>& enrolled) {
  for (const auto& component : node.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    // Passing over components that have an identity lets `enrol` run again and return only the
    // newcomers.
    if (!behaviour || behaviour->identity_) continue;
    // Two components of one type under one path hash alike, and the later one takes the next free
    // key. Peers therefore agree on such keys only if they build the components in the same order.
    Key key = hash_name(typeid(*behaviour).name(), path);
    while (!members_.emplace(key, behaviour).second) ++key;
    behaviour->identity_ = this;
    behaviour->key_ = key;
    behaviour->dirty_ = 0;
    members_in_order_.emplace_back(behaviour);
    enrolled.push_back(behaviour);
  }
  for (Object* child : node.children()) {
    // A child with an Identity of its own is left out with all below it, so no component is
    // claimed from above.
    if (!child->get<Identity>()) enrol_below(*child, hash_name("/", hash_name(child->name(), path)), enrolled);
  }
}

void Identity::enrol_latecomers() {
  for (Behaviour* behaviour : enrol()) {
    if (!behaviour->fields_.empty()) {
      if (is_host()) {
        resend_fields(behaviour->key_);
      } else {
        session().send_to_host(begin_message(Kind::kFieldsWanted).write(id, behaviour->key_));
      }
    }
    session().announce_later(*behaviour, [behaviour] { behaviour->on_spawned(); });
  }
}

bool Identity::is_overdue(const News& news) { return real_now() - news.told_at >= kOwnerNewsTime; }

void Identity::tell_of_owner(Connection peer, Connection before, Connection after) {
  // `before` is used only for a peer without an entry; otherwise `known` already holds what that
  // peer last heard.
  Unheard& unheard = owners_unheard_.try_emplace(peer, Unheard{.known = before}).first->second;
  // If news of B goes out at 0 s and of C at 0.5 s, B is overdue by then: it becomes `known` and
  // `overdue` becomes 1. The peer's first word then only settles that debt, and its second makes C
  // known.
  for (; !unheard.coming.empty() && is_overdue(unheard.coming.front()); ++unheard.overdue) {
    unheard.known = unheard.coming.front().owner;
    unheard.coming.pop_front();
  }
  unheard.coming.push_back({after, real_now()});
}

void Identity::owner_heard_by(Connection peer) {
  const auto news = owners_unheard_.find(peer);
  if (news == owners_unheard_.end()) return;
  Unheard& unheard = news->second;
  if (unheard.overdue > 0) {
    --unheard.overdue;
  } else if (!unheard.coming.empty()) {
    unheard.known = unheard.coming.front().owner;
    unheard.coming.pop_front();
  }
  if (unheard.coming.empty() && unheard.overdue == 0) owners_unheard_.erase(news);
}

Connection Identity::owner_known_to(Connection peer) const {
  const auto news = owners_unheard_.find(peer);
  if (news == owners_unheard_.end()) return owner;
  Connection known = news->second.known;
  // Overdue news is counted as heard but stays queued, so that the peer's late word still finds
  // it.
  for (const News& coming : news->second.coming) {
    if (!is_overdue(coming)) break;
    known = coming.owner;
  }
  return known;
}

Behaviour* Identity::find(Key key) {
  session().enrol_newcomers();
  const auto member = members_.find(key);
  return member == members_.end() ? nullptr : member->second.get();
}

void Identity::tell(void (Behaviour::*hook)()) {
  // Goes through a copy, because a hook may enrol components and so reallocate the vector.
  for (const Ref<Behaviour>& member : std::vector(members_in_order_)) {
    if (member) guarded(*member, [&] { (*member.*hook)(); });
  }
}

void Identity::receive_call(Reader& in, bool as_command) {
  Behaviour* target = find(in.read<Key>());
  const auto number = in.read<std::uint8_t>();
  if (!target) return;
  if (number >= target->calls_.size() || target->calls_[number]->is_command() != as_command) {
    throw BadMessage("no such call");
  }
  const detail::Call& call = *target->calls_[number];
  try {
    call.receive(in);
  } catch (const BadMessage& fault) {
    // A malformed call goes on to the caller with the call's name added, while other exceptions
    // end in the log.
    throw BadMessage(fmt::format("{}: {}", call.name(), fault.what()));
  } catch (const std::exception& failure) {
    log_failure(*target, failure);
  }
}

Writer Identity::write_fields(Fields which) {
  Writer out;
  for (const Ref<Behaviour>& member : members_in_order_) {
    if (!member || member->fields_.empty()) continue;
    // Three fields give a shift of 61 and a mask of 7. Without the check above, no fields would
    // mean a shift by 64, which is undefined; more than 64 fields cannot be masked.
    const std::uint64_t all = ~std::uint64_t{0} >> (64 - member->fields_.size());
    // Only `kChanged` clears the dirty bits; a full write leaves them for the next one.
    const std::uint64_t mask = which == Fields::kAll ? all : std::exchange(member->dirty_, 0) & all;
    if (mask == 0) continue;
    guarded(*member, [&] {
      Writer block;
      block.write(mask);
      for (std::size_t i = 0; i < member->fields_.size(); ++i) {
        if (mask >> i & 1) member->fields_[i]->write(block);
      }
      // Appended after the fields are written, so one that throws leaves no partial block in
      // `out`.
      out.write(member->key_, static_cast<std::uint32_t>(block.bytes().size())).append(block.bytes());
    });
  }
  return out;
}

void Identity::read_fields(Reader& in, bool tell_components) {
  while (!in.at_end()) {
    Behaviour* target = find(in.read<Key>());
    // Taken whole by its size, so that a block for an unknown component can be skipped.
    const ByteView bytes = in.take(in.read<std::uint32_t>());
    if (!target) continue;
    // The first pass only checks, so that a bad block changes nothing.
    for (const bool keep : {false, true}) {
      Reader block(bytes);
      const auto mask = block.read<std::uint64_t>();
      for (std::size_t i = 0; i < target->fields_.size(); ++i) {
        if (mask >> i & 1) target->fields_[i]->read(block, keep);
      }
      block.expect_end();
    }
    if (tell_components) guarded(*target, [&] { target->on_synced(); });
  }
}

void Identity::resend_fields(Key key) {
  if (Behaviour* target = find(key)) target->dirty_ = ~std::uint64_t{0};
}

}  // namespace engine::net
