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

    -- [TESTMODE 1]

    -- [TESTMODE 2]

    -- [TESTMODE 3]

    -- [TESTMODE 4]

    -- [TESTMODE 5]

    -- [TESTMODE 6]

    -- [TESTMODE 11]

    -- [TESTMODE 12]

    -- [TESTMODE 13]

    -- [TESTMODE 14]

    -- [TESTMODE 15]

    -- [TESTMODE 16]

    -- [TESTMODE 20 to 31]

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
