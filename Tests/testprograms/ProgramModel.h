#pragma once
// Test-only model of the core running a normalised built-in program (ProgramNormaliser.h),
// instruction by instruction, against a small environment: the APB slots as plain storage
// (with hooks for registers that answer on their own), the internal RAM, the Z register, the
// I/O outputs and the flag inputs. It knows the instructions that the simple-core, RAM, ADC
// demonstration and build-type programs use, and the OR, SUB, shifts, rotates, returns and
// WAIT senses of the fully configured, all-instructions and no-stack programs; any other
// instruction stops the run with a reason, so a program that grows beyond the model is
// noticed, not misread.
//
// Flags: every instruction that computes a value (LOAD, AND, OR, XOR, ADD, INC, the shifts,
// APBREAD, RAMREAD) sets ZERO and NEGATIVE from it at the data width; CMP sets them from the
// accumulator minus its operand and leaves the accumulator alone; BITTST sets ZERO when the
// bit is 0. WAIT with iUNTIL or iNOTIF stays until its condition holds, with iIF while it
// holds; a WAIT that would stay ends the run as stuck. A RETURN with an empty stack stops
// the run.

#include "ProgramNormaliser.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testprograms {

struct CoreModel
{
    int dataWidth = 8;
    int zWidth = 8;          // bits of the Z register
    int ramAddressBits = 8;  // a RAM that ignores address bits has fewer
    bool zZeroStuckLow = false; // ZZERO never reads true
    bool nopIncrements = false; // a faulty no-operation that adds one
    long stepLimit = 5000;

    // Flag inputs 0 to 3, read when a condition asks; given the outputs written so far.
    std::function<uint32_t(const std::vector<int64_t>& outputs)> inputs =
        [](const std::vector<int64_t>&) { return 0u; };
    // APB reads that a register answers itself; return false to read the stored value.
    std::function<bool(long address, uint64_t& value)> apbRead =
        [](long, uint64_t&) { return false; };
};

struct ApbWrite
{
    long address;
    uint64_t value;
};

struct RunResult
{
    enum class End { Halt, SelfLoop, Stuck, StepLimit, StopAddress, Unknown };
    End end = End::Unknown;
    long pc = 0;                 // where the run ended
    std::string reason;          // for Unknown: what the model did not know
    std::vector<int64_t> outputs; // every I/O write in order
    std::vector<ApbWrite> apbWrites;
    long failedAt = -1;          // first instruction that jumped or called to `errorAddress`
    uint64_t accumulator = 0;
    long steps = 0;
};

// Runs `branch` from address 0 until it halts, jumps to itself without condition, stays at
// a conditional jump to itself, reaches `stopAddress`, or uses up the step limit.
RunResult RunProgram(const Branch& branch, const CoreModel& model, long errorAddress,
                     long stopAddress = -1);

} // namespace testprograms
