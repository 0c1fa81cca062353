/*
 * Finds an island's velocities by writing rows straight into the pools of Bullet's sequential
 * impulse solver. `solve` loads the bodies into their proxies and `Impulses::run` starts Bullet,
 * which calls back `convertContacts` to take the rows in and `solveGroupCacheFriendlyFinish` to
 * hand the impulses out. Position in a pool is all that links a row to its answer, so both
 * callbacks must walk the island in the same order. If a body ends up spinning well beyond its
 * cap, the contacts are solved a second time.
 */
#include "engine/physics/world/solver.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/world/body.h"

namespace engine::physics {
namespace {

constexpr int kIterations = 30;
constexpr int kIterationsForMany = 60;    ///< stacks and chains of joints settle slowly
constexpr double kLightestPress = 1e-12;  ///< N·s
constexpr double kSettled = 1e-5;         ///< units/s

}  // namespace

/// Gives Bullet's solver our rows in place of its contact manifolds, which know neither softness nor moving surfaces.
class Solver::Impulses final : public btSequentialImpulseConstraintSolver {
 public:
  void run(Island& island) {
    island_ = &island;
    proxies_.clear();
    for (Body* body : island.bodies) proxies_.push_back(&body->proxy);
    btContactSolverInfo info;
    info.m_timeStep = kStepTime;
    info.m_numIterations = island.bodies.size() == 1 && island.joints.empty() ? kIterations : kIterationsForMany;
    // Squared because Bullet compares squared residuals; the iterations may end early once they
    // fall below it.
    info.m_leastSquaresResidualThreshold = kSettled * kSettled;
    info.m_splitImpulseTurnErp = 0.5;
    // Leaves Bullet's own warm starting off. `add` applies the first guesses itself, and our
    // contacts have no manifold points to which impulses could be written back.
    info.m_solverMode = 0;
    solveGroup(proxies_.data(), static_cast<int>(proxies_.size()), nullptr, 0, island.joints.data(),
               static_cast<int>(island.joints.size()), info, nullptr, nullptr);
    for (Body* body : island.bodies) body->read_proxy();
  }

 private:
  void convertContacts(btPersistentManifold**, int, const btContactSolverInfo& info) override {
    // Bullet has converted its joints by now, and they fill the front of this pool; our rows begin
    // behind them.
    joint_rows_ = m_tmpSolverNonContactConstraintPool.size();
    for (const Row* row : island_->rows) {
      // Bullet skips such a row once the iteration reaches this number, and the pool hands out
      // uninitialized memory, so it must be set.
      add(m_tmpSolverNonContactConstraintPool, *row).m_overrideNumSolverIterations = info.m_numIterations;
    }
    for (const Contact* contact : island_->contacts) {
      const int index = m_tmpSolverContactConstraintPool.size();
      btSolverConstraint& press = add(m_tmpSolverContactConstraintPool, contact->press);
      // Bullet leaves friction unbounded at a contact that bears nothing, and the first guess would stand.
      press.m_lowerLimit = kLightestPress;
      // This goes to Bullet's separate push velocity, which shifts the bodies apart without
      // staying in their speed.
      press.m_rhsPenetration = contact->lift / kStepTime * press.m_jacDiagABInv;
      for (const Row& row : contact->rub) {
        btSolverConstraint& rub = add(m_tmpSolverContactFrictionConstraintPool, row);
        // Bullet bounds the rub anew in each iteration by friction times the press at
        // `m_frictionIndex`: 0.5 and 4 N·s allow 2 either way. The row's own limits thus merely
        // clamp the guess.
        rub.m_friction = contact->friction;
        rub.m_frictionIndex = index;
      }
    }
  }

  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& info) override {
    int next = joint_rows_;
    for (Row* row : island_->rows) row->impulse = m_tmpSolverNonContactConstraintPool[next++].m_appliedImpulse;
    next = 0;
    for (Contact* contact : island_->contacts) {
      // Takes the floor off again, so that a contact without load answers 0. Two rubs go with each
      // press: the contact at index 3 reads press 3, then rubs 6 and 7.
      contact->press.impulse = m_tmpSolverContactConstraintPool[next / 2].m_appliedImpulse - kLightestPress;
      for (Row& row : contact->rub) row.impulse = m_tmpSolverContactFrictionConstraintPool[next++].m_appliedImpulse;
    }
    // Bullet's finish takes each row left here for one of its joints and follows a pointer to it,
    // which ours lack.
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(joint_rows_);
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
  }

  /// One body's half of a row.
  struct End {
    int solver_body;
    btVector3 lever{0, 0, 0}, turn{0, 0, 0};
    double give = 0;   ///< units/s for each N·s
    double speed = 0;  ///< units/s
  };

  End end_of(Body* body, Vec3 point, Vec3 direction, double impulse) {
    End end{getOrInitSolverBody(body && body->movable() ? body->proxy : btTypedConstraint::getFixedBody(), kStepTime)};
    if (!body) return end;
    // Read even if the body is not movable: the solver sees it as fixed, so its motion can enter
    // through the row's target alone.
    end.speed = dot(body->velocity_at(point), direction);
    if (!body->movable()) return end;
    btSolverBody& solved = m_tmpSolverBodyPool[end.solver_body];
    const btVector3 along = to_bullet(direction), shove = along * solved.internalGetInvMass();
    end.lever = to_bullet(cross(point - body->world_center(), direction));
    end.turn = body->proxy.getInvInertiaTensorWorld() * end.lever;
    // Speed gained along the direction for each unit of impulse. A push through the centre of a
    // mass of 2 gives 0.5; off the centre, the turn adds its share.
    end.give = shove.dot(along) + end.turn.dot(end.lever);
    // The iterations start from the guess's effect. `speed` comes from the body, which does not
    // have it yet, so it is not counted twice.
    solved.internalApplyImpulse(shove, end.turn, impulse);
    return end;
  }

  btSolverConstraint& add(btConstraintArray& pool, const Row& row) {
    const double guess = clamp(row.impulse, row.least, row.most);
    const End a = end_of(row.a, row.on_a, row.direction, guess), b = end_of(row.b, row.on_b, -row.direction, guess);
    btSolverConstraint& made = pool.expandNonInitializing();
    made.m_solverBodyIdA = a.solver_body;
    made.m_solverBodyIdB = b.solver_body;
    made.m_contactNormal1 = to_bullet(row.direction);
    made.m_contactNormal2 = to_bullet(-row.direction);
    made.m_relpos1CrossNormal = a.lever;
    made.m_relpos2CrossNormal = b.lever;
    made.m_angularComponentA = a.turn;
    made.m_angularComponentB = b.turn;
    // With gives of 0.5 each and a softness of 1 the sum is 2. A wanted speed of 3 from rest then
    // takes 1.5 N·s, moves the ends at 1.5 and falls short by the other 1.5. The floor keeps two
    // fixed ends without softness from dividing by zero.
    made.m_jacDiagABInv = 1 / std::max(a.give + b.give + row.softness, 1e-9);
    made.m_rhs = (row.speed - a.speed - b.speed) * made.m_jacDiagABInv;
    made.m_cfm = row.softness * made.m_jacDiagABInv;
    made.m_lowerLimit = row.least;
    made.m_upperLimit = row.most;
    made.m_appliedImpulse = guess;
    made.m_appliedPushImpulse = made.m_rhsPenetration = 0;
    return made;
  }

  Island* island_ = nullptr;
  std::vector<btCollisionObject*> proxies_;
  int joint_rows_ = 0;
};

Solver::Solver() : impulses_(std::make_unique<Impulses>()) {}

Solver::~Solver() = default;

void Solver::solve(Island& island) {
  if (island.rows.empty() && island.contacts.empty() && island.joints.empty()) return;
  for (Body* body : island.bodies) body->load_proxy();
  impulses_->run(island);

  // A blow on a corner may be answered by more spin than the cap allows. Merely capping it would carry the body into
  // what it hit, so the contacts are solved once more with that spin fixed.
  const auto overspun = [](const Body* body) { return !body->kinematic && length(body->spin) > body->max_spin + 0.5; };
  if (!island.contacts.empty() && std::ranges::any_of(island.bodies, overspun)) {
    for (Body* body : island.bodies) {
      // Judged before `restrain`, as the excess may be gone afterwards.
      const bool locked = overspun(body);
      body->restrain();
      body->load_proxy(locked);
    }
    std::vector<Contact> presses;
    // Copies the press alone, without rub or lift. The first answer is already in the velocities,
    // so the guess starts at 0, and the original contacts keep their impulses.
    for (const Contact* contact : island.contacts) presses.emplace_back(Contact{contact->press}).press.impulse = 0;
    Island again{.bodies = island.bodies, .joints = island.joints};
    // Pointers are taken once the vector is full, since growth would move its elements.
    for (Contact& press : presses) again.contacts.push_back(&press);
    impulses_->run(again);
  }
  for (Body* body : island.bodies) body->restrain();
}

}  // namespace engine::physics
