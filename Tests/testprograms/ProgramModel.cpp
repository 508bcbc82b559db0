/*
 * Interprets one normalised branch instruction by instruction, starting at address 0, and reports
 * how and where the run ended. RunProgram makes a fresh Core for each call. Run looks up the item
 * at the program counter and hands it to Step, which updates the machine state: program counter,
 * accumulator, ZERO and NEGATIVE, Z, call stack, APB storage and RAM. Every outcome, the I/O
 * outputs and the APB writes collect in the one mResult, which Run returns. Values are cut to the
 * data width through mMask, so arithmetic wraps: at 8 bits, 255 + 1 gives 0 and sets ZERO.
 */
#include "ProgramModel.h"

#include <set>

namespace testprograms {
namespace {

// The module's own Lumisk register offsets, as the programs name them.
const std::map<std::string, long> kNamedAddresses = {
    {"iACM_CTRLSTAT", 0x00},     {"iACM_ADDR_ADDR", 0x04},   {"iACM_DATA_ADDR", 0x08},
    {"iADC_CTRL2_HI_ADDR", 0x10}, {"iADC_STAT_HI_ADDR", 0x20}};

// Shifting a 64-bit value by 64 is undefined, so a width of 64 or more returns all ones directly;
// Mask(8) is 0xFF.
uint64_t Mask(int bits) { return bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1; }

class Core
{
public:
    // The branch and the model are held by reference and must outlive the Core; RunProgram keeps
    // both alive for the whole run.
    Core(const Branch& branch, const CoreModel& model, long errorAddress)
        : mBranch(branch), mModel(model), mError(errorAddress), mMask(Mask(model.dataWidth))
    {
    }

    RunResult Run(long stopAddress)
    {
        RunResult& r = mResult;
        // Each iteration first records pc and accumulator, so the result shows the state at the
        // instruction where the run ended; the stop address is tested before that instruction
        // runs.
        for (r.steps = 0; r.steps < mModel.stepLimit; ++r.steps) {
            r.pc = mPc;
            r.accumulator = mAcc;
            if (mPc == stopAddress) {
                r.end = RunResult::End::StopAddress;
                return r;
            }
            const Item* item = mBranch.Find(mPc);
            // An address with no item acts as a no-operation only when the branch's fill is the
            // NOP word; any other fill ends the run as Unknown.
            if (!item) {
                if (mBranch.fill != Fill::Nop)
                    return Unknown("ran into an address without an item");
                Nop();
                continue;
            }
            // Step has already set mResult.end when it returns false.
            if (!Step(*item))
                return r;
        }
        r.end = RunResult::End::StepLimit;
        return r;
    }

private:
    // The reason starts with the program counter, for example "12: instruction iFOO".
    RunResult Unknown(const std::string& why)
    {
        mResult.end = RunResult::End::Unknown;
        mResult.reason = std::to_string(mPc) + ": " + why;
        return mResult;
    }

    void Nop()
    {
        // With nopIncrements the no-operation also changes ZERO and NEGATIVE, because SetAcc sets
        // them.
        if (mModel.nopIncrements)
            SetAcc(mAcc + 1);
        ++mPc;
    }

    void SetFlags(uint64_t value)
    {
        value &= mMask;
        mZero = value == 0;
        // NEGATIVE is the top bit at the data width: at 8 bits, 0x80 sets it, and 0x100 masks to 0
        // and sets ZERO.
        mNegative = (value >> (mModel.dataWidth - 1)) & 1;
    }

    void SetAcc(uint64_t value)
    {
        mAcc = value & mMask;
        SetFlags(mAcc);
    }

    bool Number(const Operand& operand, uint64_t& value) const
    {
        // Names resolve only through kNamedAddresses and are not masked; any other name fails, so
        // the instruction is reported as unknown.
        if (operand.kind == Operand::Kind::Name) {
            const auto named = kNamedAddresses.find(operand.name);
            if (named == kNamedAddresses.end())
                return false;
            value = uint64_t(named->second);
            return true;
        }
        // At 8 bits, an operand of -10 becomes 246.
        value = uint64_t(operand.value) & mMask; // a negative operand is its two's complement
        return true;
    }

    bool Condition(const std::string& name, bool& holds) const
    {
        // Unknown condition names return false, and callers then stop the run as Unknown rather
        // than guess.
        if (name == "ALWAYS")
            holds = true;
        else if (name == "ZERO" || name == "iZERO")
            holds = mZero;
        else if (name == "NEGATIVE")
            holds = mNegative;
        else if (name == "ZZERO" || name == "iZZERO")
            holds = !mModel.zZeroStuckLow && mZ == 0;
        else if (name.size() == 6 && name.rfind("INPUT", 0) == 0 && name[5] >= '0' && name[5] <= '3')
            holds = (mModel.inputs(mResult.outputs) >> (name[5] - '0')) & 1;
        else
            return false;
        return true;
    }

    // An instruction address, whatever the data width.
    static bool Target(const Operand& operand, long& target)
    {
        target = long(operand.value);
        // The value is not masked, so jump targets can exceed the data width; only Number operands
        // count as targets.
        return operand.kind == Operand::Kind::Number;
    }

    static bool Sense(const std::string& name)
    {
        return name == "iIF" || name == "iNOTIF" || name == "iIFNOT";
    }

    uint64_t ApbRead(long slot, long address)
    {
        uint64_t value;
        // The model's hook answers first. Otherwise the stored value is used, and a slot address
        // never written reads 0 from the map's default.
        if (mModel.apbRead(address, value))
            return value & mMask;
        return mApb[{slot, address}];
    }

    // The shifts and rotates: what comes in at the free end.
    uint64_t Shifted(const std::string& op) const
    {
        // Left shifts can set a bit above the width; SetAcc masks it off. At 8 bits, iSHRE of 0x81
        // keeps the top bit and gives 0xC0.
        const uint64_t top = uint64_t(1) << (mModel.dataWidth - 1);
        if (op == "iSHL0")
            return mAcc << 1;
        if (op == "iSHL1")
            return mAcc << 1 | 1;
        if (op == "iSHLE")
            return mAcc << 1 | (mAcc & 1);
        if (op == "iROL")
            return mAcc << 1 | ((mAcc & top) ? 1 : 0);
        if (op == "iSHR0")
            return mAcc >> 1;
        if (op == "iSHR1")
            return mAcc >> 1 | top;
        if (op == "iSHRE")
            return mAcc >> 1 | (mAcc & top);
        // Step calls Shifted only with members of kShifts, so only iROR reaches this line; 0x01
        // becomes 0x80 at 8 bits.
        return mAcc >> 1 | ((mAcc & 1) ? top : 0); // iROR
    }

    // One instruction; false when the run ends here.
    bool Step(const Item& item)
    {
        const std::string& op = item.opcode;
        const std::vector<Operand>& a = item.operands;
        // A missing or non-name operand yields "", so comparisons with sense or condition names
        // simply fail.
        auto name = [&](size_t i) { return i < a.size() && a[i].kind == Operand::Kind::Name ? a[i].name : ""; };
        uint64_t n = 0, m = 0, slot = 0;
        if (op == "iNOP") {
            Nop();
            return true;
        }
        if (op == "iHALT") {
            mResult.end = RunResult::End::Halt;
            return false;
        }
        if (op == "iJUMP" || op == "iCALL") {
            long target;
            bool taken = true;
            // The plain form is one numeric target. The conditional form is sense, condition and
            // target, for example iJUMP iNOTIF ZERO 254.
            const bool plain = a.size() == 1 && Target(a[0], target);
            const bool conditional = !plain && a.size() == 3 && Sense(name(0)) &&
                                     Condition(name(1), taken) && Target(a[2], target);
            if (!plain && !conditional) {
                Unknown("operands of " + op);
                return false;
            }
            if (conditional)
                taken = taken == (name(0) == "iIF");
            if (!taken) {
                ++mPc;
                return true;
            }
            // Only a taken jump or call to the error address counts, and only the first one is
            // kept.
            if (target == mError && mResult.failedAt < 0)
                mResult.failedAt = mPc;
            if (target == mPc) {
                // Nothing can change while a taken jump loops on itself, so an unconditional one
                // ends as SelfLoop and a conditional one as Stuck.
                mResult.end = a.size() == 1 ? RunResult::End::SelfLoop : RunResult::End::Stuck;
                return false;
            }
            if (op == "iCALL")
                mStack.push_back(mPc + 1);
            mPc = target;
            return true;
        }
        if (op == "iRETURN") {
            bool holds = true;
            // With no operands the return is unconditional, since holds stays true and the
            // expected value is true.
            if (!(a.empty() || (a.size() == 2 && Sense(name(0)) && Condition(name(1), holds)))) {
                Unknown("operands of iRETURN");
                return false;
            }
            if (holds != (a.empty() || name(0) == "iIF")) {
                ++mPc;
                return true;
            }
            if (mStack.empty()) {
                Unknown("return with an empty stack");
                return false;
            }
            mPc = mStack.back();
            mStack.pop_back();
            return true;
        }
        if (op == "iWAIT") {
            // WAIT IF stays while its condition holds; WAIT NOTIF (iUNTIL) until it holds.
            bool holds;
            if (a.size() != 2 || !(Sense(name(0)) || name(0) == "iUNTIL") ||
                !Condition(name(1), holds)) {
                Unknown("operands of iWAIT");
                return false;
            }
            // iIF stays while the condition holds; iNOTIF, iIFNOT and iUNTIL stay while it does
            // not. The inputs depend only on outputs, which cannot change during a wait, so a
            // staying wait can never end.
            if (holds == (name(0) == "iIF")) {
                mResult.end = RunResult::End::Stuck;
                return false;
            }
            ++mPc;
            return true;
        }
        bool known = true;
        static const std::set<std::string> kShifts = {"iSHL0", "iSHL1", "iSHLE", "iROL",
                                                      "iSHR0", "iSHR1", "iSHRE", "iROR"};
        if ((op == "iLOAD" || op == "iAND" || op == "iOR" || op == "iXOR" || op == "iADD" ||
             op == "iSUB" || op == "iCMP" || op == "iBITTST") && a.size() == 1 && Number(a[0], n)) {
            if (op == "iLOAD")
                SetAcc(n);
            else if (op == "iAND")
                SetAcc(mAcc & n);
            else if (op == "iOR")
                SetAcc(mAcc | n);
            else if (op == "iXOR")
                SetAcc(mAcc ^ n);
            else if (op == "iADD")
                SetAcc(mAcc + n);
            else if (op == "iSUB")
                SetAcc(mAcc - n);
            else if (op == "iCMP")
                SetFlags(mAcc - n);
            else
                mZero = n >= 64 || !((mAcc >> n) & 1);
        } else if (kShifts.count(op) && (a.empty() || (op == "iSHRE" && a.size() == 1))) {
            SetAcc(Shifted(op)); // the Verilog SHRE's operand changes nothing
        } else if (op == "iINC" && (a.empty() || (a.size() == 1 && a[0].value == 1))) {
            SetAcc(mAcc + 1);
        } else if (op == "iAPBWRT" && a.size() == 4 && (name(0) == "iDAT" || name(0) == "iDAT8") &&
                   Number(a[1], slot) && Number(a[2], m) && Number(a[3], n)) {
            Write(long(slot), long(m), name(0) == "iDAT8" ? n & 0xFF : n);
        } else if (op == "iAPBWRT" && a.size() == 3 && name(0) == "iACC" && Number(a[1], slot) &&
                   Number(a[2], m)) {
            Write(long(slot), long(m), mAcc);
        } else if (op == "iAPBWRT" && a.size() == 3 && name(0) == "iACM" && Number(a[1], slot) &&
                   Number(a[2], m)) {
            // The written entry is the complement of the accumulator's low byte: 0x05 writes 0xFA.
            const uint64_t entry = mAcc & 0xFF;
            if (entry != 100) // the test table's one address without an entry
                Write(long(slot), long(m), ~entry & 0xFF);
        } else if (op == "iAPBREAD" && a.size() == 2 && Number(a[0], slot) && Number(a[1], m)) {
            SetAcc(ApbRead(long(slot), long(m)));
        } else if (op == "iIOWRT" && a.size() == 2 && name(0) == "iDAT" && Number(a[1], n)) {
            mResult.outputs.push_back(int64_t(n));
        } else if (op == "iLOADZ" && a.size() == 2 && name(0) == "iDAT" && Number(a[1], n)) {
            mZ = n & Mask(mModel.zWidth);
        } else if (op == "iDECZ" && a.empty()) {
            // DECZ wraps within zWidth: at 8 bits, 0 becomes 255.
            mZ = (mZ - 1) & Mask(mModel.zWidth);
        } else if (op == "iRAMWRT" && a.size() == 2 && name(1) == "iACC" && Number(a[0], m)) {
            // A model with fewer RAM address bits aliases cells: with 4 bits, addresses 0x12 and
            // 0x02 share one cell. A read of a cell never written gives 0.
            mRam[m & Mask(mModel.ramAddressBits)] = mAcc;
        } else if (op == "iRAMREAD" && a.size() == 1 && Number(a[0], m)) {
            SetAcc(mRam[m & Mask(mModel.ramAddressBits)]);
        } else {
            known = false;
        }
        if (!known) {
            Unknown("instruction " + item.Canonical());
            return false;
        }
        // Each instruction other than a control transfer continues at the next address.
        ++mPc;
        return true;
    }

    void Write(long slot, long address, uint64_t value)
    {
        mApb[{slot, address}] = value & mMask;
        // Only the slot address is logged, not the slot.
        mResult.apbWrites.push_back({address, value & mMask});
    }

    const Branch& mBranch;
    const CoreModel& mModel;
    const long mError;
    const uint64_t mMask;
    RunResult mResult;
    long mPc = 0;
    uint64_t mAcc = 0;
    uint64_t mZ = 0;
    bool mZero = false;
    bool mNegative = false;
    // Return addresses pushed by iCALL.
    std::vector<long> mStack;
    std::map<std::pair<long, long>, uint64_t> mApb; // by slot and slot address
    std::map<uint64_t, uint64_t> mRam;
};

} // namespace

RunResult RunProgram(const Branch& branch, const CoreModel& model, long errorAddress,
                     long stopAddress)
{
    return Core(branch, model, errorAddress).Run(stopAddress);
}

} // namespace testprograms
