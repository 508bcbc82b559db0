-- ****************************************************************************
-- Tamsel bus controller core
-- Use and distribution are subject to the licence delivered with the core.
--
-- File:  instructions.vhd
-- Description: Simple APB Bus Controller
--              Top Level
--
-- Revision: 1.0
-- Version control: see the history of the repository that holds this file.
--
-- Notes:
-- TESTMODE is used to set what tests are used for verification tests
-- based on the core configuration.
-- ****************************************************************************

library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.std_logic_arith.all;
use IEEE.std_logic_unsigned.all;
library TAMSEL_LIB;
use TAMSEL_LIB.NRV_UNIQUE_support.all;

entity NRV_UNIQUE_INSTRUCTIONS is
  generic ( AWIDTH   : integer range 1 to 16;
            DWIDTH   : integer range 8 to 32;
            SWIDTH   : integer range 0 to 4;
            ICWIDTH  : integer range 1 to 16;
            IIWIDTH  : integer range 1 to 32;
            IFWIDTH  : integer range 0 to 28;
            IWWIDTH  : integer range 1 to 64;
            EN_MULT  : integer range 0 to 3;
            EN_INC   : integer range 0 to 1;
            TESTMODE : integer range 0 to 99
          );
  port ( ADDRESS     : in  std_logic_vector(ICWIDTH-1 downto 0);
         INSTRUCTION : out std_logic_vector(IWWIDTH-1 downto 0)
       );
end NRV_UNIQUE_INSTRUCTIONS;

architecture RTL of NRV_UNIQUE_INSTRUCTIONS is

constant AW : integer := AWIDTH;
constant DW : integer := DWIDTH;
constant SW : integer := max1(SWIDTH,1);
constant IW : integer := ICWIDTH;

signal INS : std_logic_vector(IWWIDTH-1 downto 0);

-- These allow the passing of IFWIDTH to the support package
constant iJUMP    : integer := iJUMPB + IFWIDTH;
constant iCALL    : integer := iCALLB + IFWIDTH;
constant iRETURN  : integer := iRETURNB + IFWIDTH;
constant iRETISR  : integer := iRETISRB + IFWIDTH;
constant iWAIT    : integer := iWAITB + IFWIDTH;
constant iHALT    : integer := iHALTB + IFWIDTH;
constant iINC     : integer := iINCB + 2*EN_MULT + 1 - EN_INC;

-- These constants used internally for Lumisk
constant iACM_CTRLSTAT      : integer := 16#00#;
constant iACM_ADDR_ADDR     : integer := 16#04#;
constant iACM_DATA_ADDR     : integer := 16#08#;
constant iADC_CTRL2_HI_ADDR : integer := 16#10#;
constant iADC_STAT_HI_ADDR  : integer := 16#20#;

-- CCDirective Insert constants

begin

-- These are the procedure calls to create the instruction sequence
PROM:
process(ADDRESS)
variable ADDRINT : integer range 0 to 2**ICWIDTH-1;
begin
  ADDRINT := conv_integer(ADDRESS);
  -- --------------------------------------------------------------------------
  case TESTMODE is

    -- --------------------------------------------------------------------------
    -- The user's program
    when 0 =>
      case ADDRINT is
        -- A MANUALLY CREATED USER INSTRUCTION SEQUENCE SHOULD BE INSERTED HERE
        when 0   =>    INS <= doins( iJUMP,0);
        when others => INS <= ( others => '-');    -- default is dont cares, reduces tile counts
      end case;

      -- Code created by the configurator follows
-- CCDirective Insert code

    -- --------------------------------------------------------------------------
    -- 8-Bit operation simple core
    when 1 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#55#);
        when 2   => INS <= doins( iAND, 16#0F#);
        when 3   => INS <= doins( iCMP, 16#05#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#12#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#12#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#12#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Accumalator writes
        when 10  => INS <= doins( iLOAD, 16#23#);
        when 11  => INS <= doins( iAPBWRT, iACC, 0, 16#20#);
        when 12  => INS <= doins( iAPBREAD, 0, 16#20#);
        when 13  => INS <= doins( iCMP, 16#23#);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Flag Conditions
        when 15  => INS <= doins( iLOAD, 255);
        when 16  => INS <= doins( iINC, 1);
        when 17  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 18  => INS <= doins( iINC, 1);
        when 19  => INS <= doins( iCALL, iIF, ZERO, 30);
        when 20  => INS <= doins( iCALL, iIF, NEGATIVE, 30);
        -- Big negative value
        when 23  => INS <= doins( iLOAD, 0);
        when 24  => INS <= doins( iXOR, -1);
        when 25  => INS <= doins( iINC);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- 16-Bit operation simple core
    when 2 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#1255#);
        when 2   => INS <= doins( iAND, 16#0F0F#);
        when 3   => INS <= doins( iCMP, 16#0205#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#1111#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#1234#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#1234#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Accumalator writes
        when 10  => INS <= doins( iLOAD, 16#2312#);
        when 11  => INS <= doins( iAPBWRT, iACC, 0, 16#20#);
        when 12  => INS <= doins( iAPBREAD, 0, 16#20#);
        when 13  => INS <= doins( iCMP, 16#2312#);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Flag Conditions
        when 15  => INS <= doins( iLOAD, 16#FFFF#);
        when 16  => INS <= doins( iADD, 1);
        when 17  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 18  => INS <= doins( iADD, 1);
        when 19  => INS <= doins( iCALL, iIF, ZERO, 30);
        when 20  => INS <= doins( iCALL, iIF, NEGATIVE, 30);
        when 21  => INS <= doins( iADD, 16#FFF6#);    -- will go negative
        when 22  => INS <= doins( iCALL, iNOTIF, NEGATIVE, 30);
        -- Big negative value
        when 23  => INS <= doins( iLOAD, 0);
        when 24  => INS <= doins( iXOR, 16#FFFF#);
        when 25  => INS <= doins( iADD, 1);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- 32-Bit operation simple core
    when 3 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#12552345#);
        when 2   => INS <= doins( iAND, 16#0F0F0F0F#);
        when 3   => INS <= doins( iCMP, 16#02050305#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#1111#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#12345678#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#12345678#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Accumalator writes
        when 10  => INS <= doins( iLOAD, 16#23121234#);
        when 11  => INS <= doins( iAPBWRT, iACC, 0, 16#20#);
        when 12  => INS <= doins( iAPBREAD, 0, 16#20#);
        when 13  => INS <= doins( iCMP, 16#23121234#);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Flag Conditions
        when 15  => INS <= doins( iLOAD, -1);
        when 16  => INS <= doins( iADD, 1);
        when 17  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 18  => INS <= doins( iADD, 1);
        when 19  => INS <= doins( iCALL, iIF, ZERO, 30);
        when 20  => INS <= doins( iCALL, iIF, NEGATIVE, 30);
        when 21  => INS <= doins( iADD, -8);    -- will go negative
        when 22  => INS <= doins( iCALL, iNOTIF, NEGATIVE, 30);
        -- Big negative value
        when 23  => INS <= doins( iLOAD, 0);
        when 24  => INS <= doins( iXOR, -1);
        when 25  => INS <= doins( iADD, 1);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- 8-Bit operation simple core with RAM
    when 4 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#55#);
        when 2   => INS <= doins( iAND, 16#0F#);
        when 3   => INS <= doins( iCMP, 16#05#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#12#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#12#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#12#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Loop Instruction
        when 10  => INS <= doins( iLOAD, 0);
        when 11  => INS <= doins( iLOADZ, iDAT, 5);
        when 12  => INS <= doins( iINC);
        when 13  => INS <= doins( iDECZ);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZZERO, 12);
        when 15  => INS <= doins( iCMP, 16#05#);
        when 16  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Memory Block read and write
        when 17  => INS <= doins( iLOAD, 16#12#);
        when 18  => INS <= doins( iRAMWRT, 0, iACC);
        when 19  => INS <= doins( iINC);
        when 20  => INS <= doins( iRAMWRT, 10, iACC);
        when 21  => INS <= doins( iRAMREAD, 0);
        when 22  => INS <= doins( iCMP, 16#12#);
        when 23  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 24  => INS <= doins( iRAMREAD, 10);
        when 25  => INS <= doins( iCMP, 16#13#);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- 16-Bit operation simple core with RAM
    when 5 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#5544#);
        when 2   => INS <= doins( iAND, 16#0F0F#);
        when 3   => INS <= doins( iCMP, 16#0504#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#1111#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#1234#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#1234#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Loop Instruction
        when 10  => INS <= doins( iLOAD, 0);
        when 11  => INS <= doins( iLOADZ, iDAT, 5);
        when 12  => INS <= doins( iINC);
        when 13  => INS <= doins( iDECZ);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZZERO, 12);
        when 15  => INS <= doins( iCMP, 16#05#);
        when 16  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Memory Block read and write
        when 17  => INS <= doins( iLOAD, 16#1234#);
        when 18  => INS <= doins( iRAMWRT, 0, iACC);
        when 19  => INS <= doins( iINC);
        when 20  => INS <= doins( iRAMWRT, 10, iACC);
        when 21  => INS <= doins( iRAMREAD, 0);
        when 22  => INS <= doins( iCMP, 16#1234#);
        when 23  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 24  => INS <= doins( iRAMREAD, 10);
        when 25  => INS <= doins( iCMP, 16#1235#);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- 32-Bit operation simple core with RAM
    when 6 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#55443322#);
        when 2   => INS <= doins( iAND, 16#0F0F0F0F#);
        when 3   => INS <= doins( iCMP, 16#05040302#);
        when 4   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- APB Bus Cycles, immediate data
        when 5   => INS <= doins( iLOAD, 16#1111#);
        when 6   => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 16#12345678#);
        when 7   => INS <= doins( iAPBREAD, 0, 16#10#);
        when 8   => INS <= doins( iCMP, 16#12345678#);
        when 9   => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Loop Instruction
        when 10  => INS <= doins( iLOAD, 0);
        when 11  => INS <= doins( iLOADZ, iDAT, 5);
        when 12  => INS <= doins( iINC);
        when 13  => INS <= doins( iDECZ);
        when 14  => INS <= doins( iJUMP, iNOTIF, ZZERO, 12);
        when 15  => INS <= doins( iCMP, 16#05#);
        when 16  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Memory Block read and write
        when 17  => INS <= doins( iLOAD, 16#12345678#);
        when 18  => INS <= doins( iRAMWRT, 0, iACC);
        when 19  => INS <= doins( iINC);
        when 20  => INS <= doins( iRAMWRT, 10, iACC);
        when 21  => INS <= doins( iRAMREAD, 0);
        when 22  => INS <= doins( iCMP, 16#12345678#);
        when 23  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        when 24  => INS <= doins( iRAMREAD, 10);
        when 25  => INS <= doins( iCMP, 16#12345679#);
        when 26  => INS <= doins( iJUMP, iNOTIF, ZERO, 30);
        -- Done tests, jump to signal all done
        when 27  => INS <= doins( iJUMP, 28);
        -- All tests complete
        when 28  => INS <= doins( iIOWRT, iDAT, 253);
        when 29  => INS <= doins( iJUMP, 29);
        -- Error Condition
        when 30  => INS <= doins( iIOWRT, iDAT, 254);
        when 31  => INS <= doins( iJUMP, 31);
        when others => INS <= doins( iNOP);
      end case;

    -- [TESTMODE 11]

    -- [TESTMODE 12]

    -- [TESTMODE 13]

    -- [TESTMODE 14]

    -- [TESTMODE 15]

    -- --------------------------------------------------------------------------
    -- Instruction set to demonstrate Lumisk Operation
    when 16 =>
      case ADDRINT is
        when 0   => INS <= doins( iWAIT, iUNTIL, INPUT0);    -- wait until AB non busy
        when 1   => INS <= doins( iAPBWRT, iDAT8, 0, iACM_CTRLSTAT, 16#0001#);    -- set ACM reset
        when 2   => INS <= doins( iWAIT, iUNTIL, INPUT0);    -- wait until AB non busy
        -- ADC should be calibrating - poll status register
        when 3   => INS <= doins( iAPBREAD, 0, iADC_STAT_HI_ADDR);
        when 4   => INS <= doins( iAND, 16#8000#);
        when 5   => INS <= doins( iJUMP, iNOTIF, ZERO, 3);
        -- Now Program the AV AC AT AG Registers
        when 6   => INS <= doins( iLOAD, 0);
        when 7   => INS <= doins( iWAIT, iUNTIL, INPUT0);    -- wait until AB non busy
        when 8   => INS <= doins( iAPBWRT, iACC, 0, iACM_ADDR_ADDR);
        when 9   => INS <= doins( iAPBWRT, iACM, 0, iACM_DATA_ADDR);
        when 10  => INS <= doins( iADD, 1);
        when 11  => INS <= doins( iBITTST, 4);
        when 12  => INS <= doins( iJUMP, iIF, ZERO, 7);
        -- Check ADC is Calibrated
        when 13  => INS <= doins( iWAIT, iUNTIL, INPUT0);    -- wait until AB non busy
        when 14  => INS <= doins( iIOWRT, iDAT, 16#01#);    -- Indicate initialized
        -- Now do a sample off channel 1
        when 15  => INS <= doins( iAPBWRT, iDAT, 0, iADC_CTRL2_HI_ADDR, 16#2100#);    -- Start Conversion Channel 1
        when 16  => INS <= doins( iJUMP, iIF, INPUT0, 16);
        -- Now Compare the value, see if between 4.75 and 5.25v
        when 17  => INS <= doins( iAPBREAD, 0, iADC_STAT_HI_ADDR);
        when 18  => INS <= doins( iAND, 16#0FFF#);    -- leave ADC data
        when 19  => INS <= doins( iCMPLEQ, 1187);
        when 20  => INS <= doins( iJUMP, iIF, NEGATIVE, 23);
        when 21  => INS <= doins( iCMPLEQ, 1312);
        when 22  => INS <= doins( iJUMP, iNOTIF, NEGATIVE, 25);    -- simply fall through since >5.25
        -- Decided voltage <4.75 or >5.25 so clear flag
        when 23  => INS <= doins( iIOWRT, iDAT, 16#01#);    -- Turn DETECTED off
        when 24  => INS <= doins( iJUMP, 15);
        -- Decided voltage between 4.75 and 5.25 so set flag
        when 25  => INS <= doins( iIOWRT, iDAT, 16#03#);    -- Turn DETECTED on
        when 26  => INS <= doins( iJUMP, 15);
        when others => INS <= ( others => '-');
      end case;

    -- --------------------------------------------------------------------------
    -- Simple set of instructions - used to test various build types
    when 20 to 31 =>
      case ADDRINT is
        -- Jump to test start point
        when 0   => INS <= doins( iJUMP, 1);
        -- Simple Test of Boolean Operations
        when 1   => INS <= doins( iLOAD, 16#55#);    -- Set Accumalator to 55hex
        when 8   => INS <= doins( iINC);
        when 9   => INS <= doins( iCMP, 16#56#);
        when 10  => INS <= doins( iJUMP, iNOTIF, ZERO, 120);
        -- IO IN and OUT Jump Conditions
        when 20  => INS <= doins( iIOWRT, iDAT, 16#00#);    -- IO_IN is connected to IO_OUT
        when 21  => INS <= doins( iJUMP, iIF, INPUT0, 120);
        when 22  => INS <= doins( iJUMP, iIF, INPUT1, 120);
        when 23  => INS <= doins( iJUMP, iIF, INPUT2, 120);
        when 24  => INS <= doins( iJUMP, iIF, INPUT3, 120);
        when 25  => INS <= doins( iIOWRT, iDAT, 16#01#);    -- IO_IN is connected to IO_OUT
        when 26  => INS <= doins( iJUMP, iNOTIF, INPUT0, 120);
        when 27  => INS <= doins( iJUMP, iIF, INPUT1, 120);
        when 28  => INS <= doins( iJUMP, iIF, INPUT2, 120);
        when 29  => INS <= doins( iJUMP, iIF, INPUT3, 120);
        when 30  => INS <= doins( iIOWRT, iDAT, 16#02#);    -- IO_IN is connected to IO_OUT
        when 31  => INS <= doins( iJUMP, iIF, INPUT0, 120);
        when 32  => INS <= doins( iJUMP, iNOTIF, INPUT1, 120);
        when 33  => INS <= doins( iJUMP, iIF, INPUT2, 120);
        when 34  => INS <= doins( iJUMP, iIF, INPUT3, 120);
        when 35  => INS <= doins( iIOWRT, iDAT, 16#04#);    -- IO_IN is connected to IO_OUT
        when 36  => INS <= doins( iJUMP, iIF, INPUT0, 120);
        when 37  => INS <= doins( iJUMP, iIF, INPUT1, 120);
        when 38  => INS <= doins( iJUMP, iNOTIF, INPUT2, 120);
        when 39  => INS <= doins( iJUMP, iIF, INPUT3, 120);
        when 40  => INS <= doins( iIOWRT, iDAT, 16#08#);    -- IO_IN is connected to IO_OUT
        when 41  => INS <= doins( iJUMP, iIF, INPUT0, 120);
        when 42  => INS <= doins( iJUMP, iIF, INPUT1, 120);
        when 43  => INS <= doins( iJUMP, iIF, INPUT2, 120);
        when 44  => INS <= doins( iJUMP, iNOTIF, INPUT3, 120);
        when 45  => INS <= doins( iJUMP, 65);
        -- APB Bus Cycles, immediate data
        when 65  => INS <= doins( iLOAD, 16#23#);
        when 66  => INS <= doins( iAPBWRT, iACC, 0, 16#20#);
        when 67  => INS <= doins( iINC);
        when 68  => INS <= doins( iAPBWRT, iACC, 0, 16#21#);
        when 69  => INS <= doins( iINC);
        when 70  => INS <= doins( iAPBWRT, iACC, 0, 16#22#);
        when 71  => INS <= doins( iAPBREAD, 0, 16#20#);
        when 72  => INS <= doins( iCMP, 16#23#);
        when 73  => INS <= doins( iJUMP, iNOTIF, ZERO, 120);
        when 74  => INS <= doins( iAPBREAD, 0, 16#21#);
        when 75  => INS <= doins( iCMP, 16#24#);
        when 76  => INS <= doins( iJUMP, iNOTIF, ZERO, 120);
        when 77  => INS <= doins( iAPBREAD, 0, 16#22#);
        when 78  => INS <= doins( iCMP, 16#25#);
        when 79  => INS <= doins( iJUMP, iNOTIF, ZERO, 120);
        when 80  => INS <= doins( iJUMP, 99);
        -- Flag Conditions
        when 99  => INS <= doins( iLOAD, 0);    -- set zero flag
        when 100 => INS <= doins( iAND, 0);
        when 101 => INS <= doins( iJUMP, iNOTIF, ZERO, 120);
        when 102 => INS <= doins( iINC);    -- not set
        when 103 => INS <= doins( iJUMP, iIF, ZERO, 120);
        when 104 => INS <= doins( iJUMP, iIF, NEGATIVE, 120);    -- number is positive
        -- All tests complete
        when 105 => INS <= doins( iIOWRT, iDAT, 253);
        when 106 => INS <= doins( iHALT);
        -- Error Condition
        when 120 => INS <= doins( iIOWRT, iDAT, 254);
        when 121 => INS <= doins( iHALT);
        when others => INS <= doins( iNOP);
      end case;

    -- --------------------------------------------------------------------------
    -- Illegal testmode specified
    when others =>
      case ADDRINT is
        when 0 => INS <= doins( iIOWRT, iDAT, 254);    -- Error Condition
        when 1 => INS <= doins( iJUMP, 11);
        when others => INS <= doins( iNOP);
      end case;

  end case;
end process;

-- ----------------------------------------------------------------------------
-- Force in the dont cares
process(INS)
begin
  INSTRUCTION <= ( others => '-');
  INSTRUCTION(5 downto 0) <= INS(5 downto 0);
  if SW>0 then
    INSTRUCTION(SW-1+6 downto 6) <=  INS(SW-1+6 downto 6);
  end if;
  INSTRUCTION(AW-1+4+6 downto 4+6)        <=  INS(AW-1+4+6 downto 4+6);
  INSTRUCTION(DW-1+16+4+6 downto 16+4+6 ) <=  INS(DW-1+16+4+6 downto 16+4+6 );
end process;

end RTL;
